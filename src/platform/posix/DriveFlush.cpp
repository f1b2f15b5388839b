#include "platform/DriveFlush.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/DriveMap.h"
#include "platform/posix/OpenLocated.h"

namespace platform {

// The root folder is synced for its directory entries (FAT keeps file sizes there), then the
// whole file system of the drive; through the folder a copy run holds, where it holds one.
// Failures are ignored: every copied file was already flushed.
void FlushDrive(const std::string& root) {
    const auto location = DriveMap::Instance().Locate(root);
    if (!location) return;
    const int fd = posix::OpenLocated(*location, O_RDONLY | O_DIRECTORY | O_NONBLOCK);
    if (fd < 0) return;
    ::fsync(fd);
    ::syncfs(fd);
    ::close(fd);
}

}  // namespace platform
