#pragma once

#include <cstddef>
#include <string>

namespace platform {

// A file read from its medium past the system's cache, block by block, to learn what the device
// really holds. Blocks are 1 MiB in a buffer aligned for direct device reads.
class UncachedFile {
public:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

    UncachedFile() = default;
    UncachedFile(const UncachedFile&) = delete;
    UncachedFile& operator=(const UncachedFile&) = delete;
    ~UncachedFile();  // closes a file that is still open

    // True when the file is open for reading. Never raises.
    bool Open(const std::string& path);
    // Reads the next block into Data() and returns its size, below kBlockSize only at the end of
    // the file. Raises FileError when the system reports a failure.
    std::size_t ReadBlock();
    const unsigned char* Data() const;

    struct Handle;  // the platform's open file and its buffer

private:
    Handle* handle_ = nullptr;
};

}  // namespace platform
