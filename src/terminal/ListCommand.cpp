#include <cstdio>

#include "terminal/Commands.h"
#include "terminal/RemovableDrives.h"
#include "ui/DriveRoot.h"

namespace terminal {

namespace {

std::string SizeText(const std::optional<std::uint64_t>& bytes) {
    if (!bytes) return "?";
    char buffer[32];
    const double size = static_cast<double>(*bytes);
    if (size >= 1e9) {
        std::snprintf(buffer, sizeof buffer, "%.1f GB", size / 1e9);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.1f MB", size / 1e6);
    }
    return buffer;
}

}  // namespace

// The entries of the window's drive list, each with its label, size and folder.
int RunList() {
    const std::vector<ListedDrive> drives = ListRemovableDrives();
    for (const ListedDrive& drive : drives) {
        std::printf("%s  %s  %s  %s\n", DriveEntryText(DriveRootOf(drive.letter)).c_str(),
                    drive.label.c_str(), SizeText(drive.size).c_str(), drive.folder.c_str());
    }
    if (drives.empty()) std::printf("No removable drive.\n");
    return kExitCompleted;
}

}  // namespace terminal
