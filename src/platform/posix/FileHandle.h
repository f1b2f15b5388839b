#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/AlignedBuffer.h"
#include "platform/DriveMap.h"
#include "platform/File.h"

namespace platform {

// An open file on POSIX systems, shared by File and by UncachedFile, which reads a written file
// back through it.
struct File::Handle {
    int fd;
    FileIdentity identity;
    DriveMap::Location location;  // where it was opened
    // Reading: bytes read ahead of the caller, buffer[used, filled). Writing: bytes gathered for
    // the next write, buffer[0, filled). Allocated when first needed.
    AlignedBuffer buffer{};
    std::size_t used = 0;
    std::size_t filled = 0;
    bool writing = false;
    bool pastFirstPiece = false;   // a piece was asked of the system or handed to it
    bool direct = false;           // writes pass the system's cache (O_DIRECT)
    bool servedByProcess = false;  // written onto a file system served by a process (FUSE)
    // Writing: the bytes from the file's start that the system has put on its device, and those
    // handed to it after them whose write-back was started and not yet waited for.
    std::uint64_t onMedium = 0;
    std::uint64_t startedEnd = 0;
};

// Buffers of closed files, kept for the next ones to take: a fresh megabyte for every file would
// cost a page fault for each of its pages. Each holds kSpareBufferSize bytes and starts on a page;
// one taken when none is kept and there is no memory for a new one is empty.
inline constexpr std::size_t kSpareBufferSize = std::size_t{1} << 20;
AlignedBuffer TakeSpareBuffer();
void KeepSpareBuffer(AlignedBuffer buffer);

}  // namespace platform
