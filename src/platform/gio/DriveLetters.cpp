/*
 * Keeps the letter map in step with folders that come and go, and notifies only when a letter was
 * given or taken.
 */
#include "platform/gio/DriveLetters.h"

#include "platform/Dialog.h"

namespace gio {

void DriveLetters::MountAdded(const MountDescription& mount) {
    if (IsRemovableMount(mount)) Arrived(mount.path);
}

void DriveLetters::Arrived(const std::string& folder) {
    if (map_.LetterOf(folder)) return;
    // If E is freed while F stays in use, the next arrival gets E.
    const auto letter = map_.LowestFreeLetter();
    if (!letter) {
        if (toldUnlettered_.insert(folder).second && unlettered_) unlettered_(folder);
        return;
    }
    map_.Map(*letter, folder);
    notify_(DBT_DEVICEARRIVAL, *letter);
}

void DriveLetters::Left(const std::string& folder) {
    toldUnlettered_.erase(folder);
    const auto letter = map_.LetterOf(folder);
    if (!letter) return;
    map_.Unmap(*letter);
    notify_(DBT_DEVICEREMOVECOMPLETE, *letter);
}

}  // namespace gio
