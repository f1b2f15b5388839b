#include "ui/DriveRoot.h"

#include <cstring>

#include "platform/Drives.h"

std::string DriveRootOf(char letter) {
    return std::string{letter, ':', '\\'};
}

std::string DriveEntryText(const std::string& root) {
    return root + " (Removable Disk)";
}

std::string DriveRootOfEntry(const std::string& entry) {
    return entry.substr(0, 3);
}

bool IsRootAccessible(const std::string& root) {
    if (root.empty()) return false;
    // The root's letter in an 8-bit copy of "C:\", as the C runtime's existence test takes it.
    char path[64] = {};
    std::strcpy(path, "C:\\");
    path[0] = root[0];
    return platform::AccessPath(path) == 0;
}

std::string RootNotAccessibleText(const std::string& root) {
    return root + " is not accessible.\n\nThe device is not ready.";
}
