#include <cstdio>

#include "terminal/Commands.h"
#include "terminal/RemovableDrives.h"
#include "ui/DriveRoot.h"

namespace terminal {

// The entries of the window's drive list, each with what tells it apart and its folder.
int RunList() {
    const std::vector<ListedDrive> drives = ListRemovableDrives();
    for (const ListedDrive& drive : drives) {
        std::printf("%s  %s\n",
                    DriveEntryText(DriveRootOf(drive.letter), drive.description).c_str(),
                    drive.folder.c_str());
    }
    if (drives.empty()) std::printf("No removable drive.\n");
    return kExitCompleted;
}

}  // namespace terminal
