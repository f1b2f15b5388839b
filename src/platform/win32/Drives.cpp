#include <io.h>
#include <windows.h>

#include "platform/Drives.h"
#include "platform/Wide.h"

namespace platform {

std::uint32_t LogicalDriveMask() {
    return GetLogicalDrives();
}

unsigned DriveTypeOf(const std::string& root) {
    return GetDriveTypeW(platform::Widen(root).c_str());
}

int AccessPath(const char* path) {
    return _access(path, 0);
}

// Windows names a drive by its letter; the list's entry stays the documented text.
std::string DriveDescription(char) {
    return {};
}

}  // namespace platform
