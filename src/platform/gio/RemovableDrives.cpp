// Removable drives on Linux: the drive watch over GIO (mounts, and the folders of
// QUINTREL_DRIVE_FOLDERS), without a window.

#include <cstdlib>

#include "platform/DriveMap.h"
#include "platform/DriveRoot.h"
#include "platform/Drives.h"
#include "platform/RemovableDrives.h"
#include "platform/SystemValues.h"
#include "platform/gio/DriveWatch.h"

namespace platform {

// As the window's scan finds them: removable, E to Z, their root accessible.
std::vector<ListedDrive> ListRemovableDrives() {
    const gio::DriveWatch watch([](unsigned, char) {});
    std::vector<ListedDrive> drives;
    const std::uint32_t mask = LogicalDriveMask();
    for (char letter = 'E'; letter <= 'Z'; ++letter) {
        const std::string root = DriveRootOf(letter);
        if ((mask & (1u << (letter - 'A'))) == 0 || DriveTypeOf(root) != DRIVE_REMOVABLE ||
            !IsRootAccessible(root))
            continue;
        const std::string folder = DriveMap::Instance().Folder(letter).value_or("");
        drives.push_back({letter, DriveDescription(letter), folder});
    }
    return drives;
}

std::vector<std::string> DriveRoots() {
    std::vector<std::string> roots;
    for (const ListedDrive& drive : ListRemovableDrives()) roots.push_back(drive.folder);
    if (const char* named = std::getenv(gio::kDriveFoldersVariable))
        for (std::string& folder : gio::SplitFolderList(named))
            if (gio::IsOwnDriveFolder(folder)) roots.push_back(std::move(folder));
    return roots;
}

struct DriveArrivals::Impl {
    gio::DriveWatch watch;
};

// The watch reports in GLib's default main context, which the event loop runs.
DriveArrivals::DriveArrivals(Arrived arrived, Passed passed, Left left)
    : impl_(new Impl{gio::DriveWatch(
          [arrived = std::move(arrived), left = std::move(left)](unsigned event, char letter) {
              if (event == DBT_DEVICEREMOVECOMPLETE) left(letter);
              if (event != DBT_DEVICEARRIVAL) return;
              if (const auto folder = DriveMap::Instance().Folder(letter)) arrived(letter, *folder);
          },
          [passed = std::move(passed)](const std::string& folder) {
              passed(folder, Unlettered::AllTaken);
          })}) {}

DriveArrivals::~DriveArrivals() = default;

bool DriveArrivals::Hearing() const {
    return true;
}

}  // namespace platform
