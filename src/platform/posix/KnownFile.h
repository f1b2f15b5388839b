#pragma once

#include <sys/types.h>

namespace platform::posix {

// Which file a path leads to, as the system already knows it: its device, its inode and whether
// it is a folder. Nothing is asked anew of the file's file system, which one served by a process
// (FUSE) would answer with a round trip once the file or its folder changed; none of the three
// ever changes for a file.
struct KnownFile {
    dev_t device = 0;
    ino_t inode = 0;
    bool folder = false;
};

// `path` relative to the folder `dirfd`, with fstatat's `flags`; false when it leads nowhere.
bool KnowFile(int dirfd, const char* path, int flags, KnownFile& file);

}  // namespace platform::posix
