#include "platform/DriveFlush.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/DriveMap.h"

namespace platform {

// The root folder is synced for its directory entries (FAT keeps file sizes there), then the
// whole file system of the drive. Failures are ignored: every copied file was already flushed.
void FlushDrive(const std::string& root) {
    const auto native = DriveMap::Instance().NativePath(root);
    if (!native) return;
    const int fd = ::open(native->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::syncfs(fd);
    ::close(fd);
}

}  // namespace platform
