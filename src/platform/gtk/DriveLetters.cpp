/*
 * Gives arriving folders a drive letter, takes it back when they leave, and tells the listener of
 * both.
 */
#include "platform/gtk/DriveLetters.h"

#include "platform/Dialog.h"
#include "platform/gtk/HandlerGuard.h"

namespace gtk {

void DriveLetters::MountAdded(const MountDescription& mount) {
    if (IsRemovableMount(mount)) Arrived(mount.path);
}

void DriveLetters::Arrived(const std::string& folder) {
    // A folder that already has a letter keeps it and is not announced twice; with no letter free
    // it is passed over silently.
    if (map_.LetterOf(folder)) return;
    const auto letter = map_.LowestFreeLetter();
    if (!letter) return;
    // The map changes before the notice goes out, so a listener that looks the letter up finds its
    // folder.
    map_.Map(*letter, folder);
    notify_(DBT_DEVICEARRIVAL, *letter);
}

void DriveLetters::Left(const std::string& folder) {
    const auto letter = map_.LetterOf(folder);
    if (!letter) return;
    map_.Unmap(*letter);
    notify_(DBT_DEVICEREMOVECOMPLETE, *letter);
}

void BroadcastVolumeChange(unsigned event, char letter) {
    // The mask has one bit per letter counted from A, so 'E' gives 1 << 4 = 16. The letter must be
    // a capital.
    platform::VolumeBroadcast block{sizeof(platform::VolumeBroadcast), DBT_DEVTYP_VOLUME, 0,
                                    1u << (letter - 'A'), 0};
    Guarded(nullptr, [&] {
        return platform::Dialog::SendToAllOpenDialogs(WM_DEVICECHANGE, event,
                                                      reinterpret_cast<std::intptr_t>(&block));
    });
}

}  // namespace gtk
