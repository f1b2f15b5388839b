/*
 * Asks statx for a path's type and inode and packs the answer into the caller's KnownFile, which
 * stays untouched when the call fails.
 */
#include "platform/posix/KnownFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace platform::posix {

bool KnowFile(int dirfd, const char* path, int flags, KnownFile& file) {
    struct statx info {};
    if (::statx(dirfd, path, flags | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_INO, &info) != 0) {
        return false;
    }
    file.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    file.inode = info.stx_ino;
    file.folder = S_ISDIR(info.stx_mode);
    return true;
}

}  // namespace platform::posix
