/*
 * Asks statx for type and inode alone, accepting cached answers, and builds the device number from
 * its two halves.
 */
#include "platform/posix/InodeFacts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace platform::posix {

bool GetInodeFacts(int dirfd, const char* path, int flags, InodeFacts& facts) {
    struct statx info {};
    if (::statx(dirfd, path, flags | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_INO, &info) != 0) {
        return false;
    }
    // Reached only on success; after a failure the caller's facts are unchanged.
    facts = {.device = makedev(info.stx_dev_major, info.stx_dev_minor),
             .inode = info.stx_ino,
             .type = static_cast<mode_t>(info.stx_mode & S_IFMT)};
    return true;
}

}  // namespace platform::posix
