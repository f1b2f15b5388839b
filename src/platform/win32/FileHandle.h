#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "platform/AlignedBuffer.h"
#include "platform/File.h"

namespace platform {

// An open file on Windows, shared by File and by UncachedFile, which reads a written file back
// through it. Writes are gathered into pieces of up to kPieceSize bytes before they reach the
// system: one WriteFile per 512-byte block costs several times the time of the write itself (a
// round trip to the file system's server on a FUSE stick under Wine). A file read back past the
// cache is read in blocks of the same size.
struct File::Handle {
    static constexpr std::size_t kPieceSize = std::size_t{1} << 20;

    HANDLE file;
    bool writing;            // opened to be written: only then are writes gathered
    AlignedBuffer gathered;  // made on the first write
    std::size_t filled = 0;  // bytes gathered and not yet written
    // The bytes from the file's start known to be on the device: the system tells of them only
    // when the file is flushed.
    std::uint64_t onMedium = 0;
};

}  // namespace platform
