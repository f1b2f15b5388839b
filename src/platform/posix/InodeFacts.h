#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>

namespace platform::posix {

// What never changes about a file while it exists: its device, its inode number and its type.
struct InodeFacts {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t type = 0;  // the S_IFMT bits of st_mode
    bool operator==(const InodeFacts&) const = default;
};

// The facts of the file that `path` leads to from `dirfd`, as fstatat with `flags` would find it
// (AT_EMPTY_PATH and "" for `dirfd` itself), asked of what the system knows already: a file system
// served by a process (FUSE) is not asked afresh for what cannot have changed. False with errno
// set.
bool GetInodeFacts(int dirfd, const char* path, int flags, InodeFacts& facts);

// A time of a file as one number.
inline std::int64_t Nanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

}  // namespace platform::posix
