#pragma once

#include <cstddef>

#include "platform/File.h"

namespace platform {

// A file just written, read back from its medium past the system's cache, block by block, to
// learn what the device really holds. It is the very file that was written, opened again through
// the written file's own handle, never through its name: what the name leads to meanwhile (another
// file, a FIFO, a device) is never read. Blocks are read into a buffer aligned for direct device
// reads.
class UncachedFile {
public:
    // The size of a block: each platform names it beside its file handle, with the pieces its
    // files are read and written in.
    static const std::size_t kBlockSize;

    UncachedFile() = default;
    UncachedFile(const UncachedFile&) = delete;
    UncachedFile& operator=(const UncachedFile&) = delete;
    ~UncachedFile();  // closes a file that is still open

    // Opens the file that `written` holds open for reading from the start; true when it is open.
    // Never raises.
    bool Open(const File& written);
    // Starts reading the next block, where the platform can read it in the background, so that
    // the caller's work until ReadBlock goes on meanwhile. Never raises: ReadBlock tells.
    void BeginBlock();
    // Reads the next block (or ends the one begun) into Data() and returns its size, below
    // kBlockSize only at the end of the file. Raises FileError when the system reports a failure.
    std::size_t ReadBlock();
    // The block ReadBlock read, until the next one is begun.
    const unsigned char* Data() const;

    struct Handle;  // the platform's open file and its buffer

private:
    Handle* handle_ = nullptr;
};

}  // namespace platform
