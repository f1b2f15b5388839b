#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "platform/DriveRoot.h"
#include "platform/RemovableDrives.h"

namespace cli {

// The entries of the window's drive list, each with what tells it apart and its folder where that
// is not the drive's root itself (as on Windows).
int RunList() {
    const std::vector<platform::ListedDrive> drives = platform::ListRemovableDrives();
    for (const platform::ListedDrive& drive : drives) {
        const std::string root = platform::DriveRootOf(drive.letter);
        std::string line = platform::DriveEntryText(root, drive.description);
        if (drive.folder != root) line += "  " + drive.folder;
        std::printf("%s\n", line.c_str());
    }
    if (drives.empty()) std::printf("No removable drive.\n");
    return kExitCompleted;
}

}  // namespace cli
