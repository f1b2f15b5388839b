#include "platform/DriveRoot.h"

#include <cstring>

#include "platform/Drives.h"

namespace platform {

std::string DriveRootOf(char letter) {
    return std::string{letter, ':', '\\'};
}

bool IsRootAccessible(const std::string& root) {
    if (root.empty()) return false;
    // The root's letter in an 8-bit copy of "C:\", as the C runtime's existence test takes it.
    char path[64] = {};
    std::strcpy(path, "C:\\");
    // Only the first character of the root counts; the rest of the tested path is always ":\".
    path[0] = root[0];
    return AccessPath(path) == 0;
}

}  // namespace platform
