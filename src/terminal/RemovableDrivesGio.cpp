// Removable drives on Linux: the GTK platform's drive watch over GIO (mounts, and the folders of
// QUINTREL_DRIVE_FOLDERS), without a window.

#include <cstdlib>

#include "platform/DriveMap.h"
#include "platform/Drives.h"
#include "platform/SystemValues.h"
#include "platform/gtk/DriveWatch.h"
#include "terminal/RemovableDrives.h"
#include "ui/DriveRoot.h"

namespace terminal {

// As the window's scan finds them: removable, E to Z, their root accessible.
std::vector<ListedDrive> ListRemovableDrives() {
    const gtk::DriveWatch watch([](unsigned, char) {});
    std::vector<ListedDrive> drives;
    const std::uint32_t mask = platform::LogicalDriveMask();
    for (char letter = 'E'; letter <= 'Z'; ++letter) {
        const std::string root = DriveRootOf(letter);
        if ((mask & (1u << (letter - 'A'))) == 0 ||
            platform::DriveTypeOf(root) != DRIVE_REMOVABLE || !IsRootAccessible(root))
            continue;
        const std::string folder = platform::DriveMap::Instance().Folder(letter).value_or("");
        drives.push_back({letter, platform::DriveDescription(letter), folder});
    }
    return drives;
}

std::vector<std::string> DriveRoots() {
    std::vector<std::string> roots;
    for (const ListedDrive& drive : ListRemovableDrives()) roots.push_back(drive.folder);
    if (const char* named = std::getenv(gtk::kDriveFoldersVariable))
        for (std::string& folder : gtk::SplitFolderList(named)) roots.push_back(std::move(folder));
    return roots;
}

struct DriveArrivals::Impl {
    gtk::DriveWatch watch;
};

// The watch reports in GLib's default main context, which the event loop runs.
DriveArrivals::DriveArrivals(EventLoop&, Arrived arrived)
    : impl_(new Impl{gtk::DriveWatch([arrived = std::move(arrived)](unsigned event, char letter) {
          if (event != DBT_DEVICEARRIVAL) return;
          if (const auto folder = platform::DriveMap::Instance().Folder(letter))
              arrived(letter, *folder);
      })}) {}

DriveArrivals::~DriveArrivals() = default;

bool DriveArrivals::Hearing() const {
    return true;
}

}  // namespace terminal
