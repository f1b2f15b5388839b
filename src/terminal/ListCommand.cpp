#include <cstdio>

#include "platform/DriveMap.h"
#include "platform/Drives.h"
#include "platform/SystemValues.h"
#include "platform/gtk/DriveDetails.h"
#include "platform/gtk/DriveWatch.h"
#include "terminal/Commands.h"
#include "ui/DriveRoot.h"

namespace terminal {

namespace {

std::string SizeText(std::uint64_t bytes) {
    char buffer[32];
    if (bytes >= 1'000'000'000) {
        std::snprintf(buffer, sizeof buffer, "%.1f GB", static_cast<double>(bytes) / 1e9);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.1f MB", static_cast<double>(bytes) / 1e6);
    }
    return buffer;
}

}  // namespace

// The drives the window's list would show, as its scan finds them, with what tells them apart.
int RunList() {
    const gtk::DriveWatch watch([](unsigned, char) {});
    int listed = 0;
    const std::uint32_t mask = platform::LogicalDriveMask();
    for (char letter = 'E'; letter <= 'Z'; ++letter) {
        const std::string root = DriveRootOf(letter);
        if ((mask & (1u << (letter - 'A'))) == 0 ||
            platform::DriveTypeOf(root) != DRIVE_REMOVABLE || !IsRootAccessible(root))
            continue;
        const std::string folder = platform::DriveMap::Instance().Folder(letter).value_or("");
        const gtk::DriveDetails details = gtk::DescribeDriveFolder(folder);
        std::printf("%s  %s  %s  %s\n", DriveEntryText(root).c_str(), details.label.c_str(),
                    details.size ? SizeText(*details.size).c_str() : "?", folder.c_str());
        ++listed;
    }
    if (listed == 0) std::printf("No removable drive.\n");
    return kExitCompleted;
}

}  // namespace terminal
