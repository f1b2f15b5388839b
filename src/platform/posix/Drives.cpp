// Drives of a system without drive letters: the letters of the shared letter map, each a
// removable drive, whose root exists while its folder does.

#include "platform/Drives.h"

#include <unistd.h>

#include "platform/DriveMap.h"
#include "platform/SystemValues.h"

namespace platform {

std::uint32_t LogicalDriveMask() {
    return DriveMap::Instance().Mask();
}

unsigned DriveTypeOf(const std::string& root) {
    if (root.size() < 2 || root[1] != ':') return DRIVE_NO_ROOT_DIR;
    return DriveMap::Instance().Folder(root[0]) ? DRIVE_REMOVABLE : DRIVE_NO_ROOT_DIR;
}

int AccessPath(const char* path) {
    const auto native = DriveMap::Instance().NativePath(path);
    return native && !native->empty() && ::access(native->c_str(), F_OK) == 0 ? 0 : -1;
}

}  // namespace platform
