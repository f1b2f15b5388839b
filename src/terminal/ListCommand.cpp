#include <cstdio>
#include <string>

#include "platform/terminal/ShownText.h"
#include "terminal/Commands.h"
#include "terminal/JsonObject.h"
#include "terminal/RemovableDrives.h"
#include "ui/DriveRoot.h"

namespace terminal {

namespace {

using platform::copyprotocol::EscapeControls;

// "E:\ (Removable Disk) TORVIX, 7.5 GB", a tab, and the folder where that is not the drive's root
// itself (as on Windows); escaped, so that a tab or line break always separates fields and lines.
std::string ListLine(const ListedDrive& drive) {
    const std::string root = DriveRootOf(drive.letter);
    std::string line = EscapeControls(DriveEntryText(root, drive.description));
    if (drive.folder != root) {
        line += '\t';
        line += EscapeControls(drive.folder);
    }
    return line;
}

std::string JsonLine(const ListedDrive& drive) {
    const std::string root = DriveRootOf(drive.letter);
    return JsonObject()
        .Text("drive", root)
        .Text("entry", DriveEntryText(root, drive.description))
        .Text("folder", drive.folder)
        .Line();
}

}  // namespace

// The entries of the window's drive list, each with what tells it apart and its folder.
int RunList(bool json) {
    const std::vector<ListedDrive> drives = ListRemovableDrives();
    for (const ListedDrive& drive : drives)
        std::printf("%s\n", (json ? JsonLine(drive) : ListLine(drive)).c_str());
    if (drives.empty() && !json) std::fprintf(stderr, "No removable drive.\n");
    return kExitCompleted;
}

}  // namespace terminal
