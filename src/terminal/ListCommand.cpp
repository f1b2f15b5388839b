#include <cstdio>
#include <string>

#include "terminal/Commands.h"
#include "terminal/RemovableDrives.h"
#include "ui/DriveRoot.h"

namespace terminal {

// The entries of the window's drive list, each with what tells it apart and its folder where that
// is not the drive's root itself (as on Windows).
int RunList() {
    const std::vector<ListedDrive> drives = ListRemovableDrives();
    for (const ListedDrive& drive : drives) {
        const std::string root = DriveRootOf(drive.letter);
        std::string line = DriveEntryText(root, drive.description);
        if (drive.folder != root) line += "  " + drive.folder;
        std::printf("%s\n", line.c_str());
    }
    if (drives.empty()) std::printf("No removable drive.\n");
    return kExitCompleted;
}

}  // namespace terminal
