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
    // Writing: the bytes from the file's start that the system has put on its device, and the ends
    // of the last two pieces handed to it after them, whose write-back was started and not yet
    // waited for.
    std::uint64_t onMedium = 0;
    std::uint64_t earlierEnd = 0;
    std::uint64_t startedEnd = 0;
};

// The system is asked for data in pieces of this size, whatever sizes the caller reads and writes
// in: a file system served by a process (FUSE) then pays one round trip per piece, and the device's
// write-back starts after each piece instead of at the flush. A file read back past the cache is
// read in blocks of this size too, into the same buffers.
inline constexpr std::size_t kPieceSize = std::size_t{1} << 20;
// A file's first piece is smaller, read and written: between two files the device has nothing to
// do, and it starts on the next file once that piece is in the cache, while the rest of the
// first whole piece is still being read and copied. A file written past the cache gains nothing
// from it (each write waits for the server) and would pay one round trip more.
inline constexpr std::size_t kFirstPieceSize = std::size_t{32} << 10;

// Buffers of closed files, kept for the next ones to take: a fresh megabyte for every file would
// cost a page fault for each of its pages. Each holds kPieceSize bytes and starts on a page; one
// taken when none is kept and there is no memory for a new one is empty.
AlignedBuffer TakeSpareBuffer();
void KeepSpareBuffer(AlignedBuffer buffer);

}  // namespace platform
