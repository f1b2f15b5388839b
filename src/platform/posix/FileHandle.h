#pragma once

#include <sys/types.h>

#include <utility>

#include "platform/DriveMap.h"
#include "platform/File.h"

namespace platform {

// An open file on POSIX systems, shared by File and by UncachedFile, which reads a written file
// back through it.
struct File::Handle {
    int fd;
    std::pair<dev_t, ino_t> identity;
    DriveMap::Location location;  // where it was opened
};

}  // namespace platform
