#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/File.h"
#include "platform/Sha256.h"

namespace update {

// What a file's medium gave back, read past the system's cache.
struct ReadBack {
    bool read = false;          // it opened again and read to its end, or to past the limit
    std::uint64_t length = 0;   // bytes read: past the limit by at most the last block
    platform::Digest digest{};  // of those bytes
};

// Tells of each block read back (its bytes); false ends the read there, as a failed one.
using OnBlockRead = std::function<bool(std::size_t)>;

// Reads the file that `open` holds open back from its medium, past the system's cache, in 1 MiB
// blocks, dispatching waiting messages before each block. It is the very file open, opened again
// through its handle, whatever its name leads to by now; the read ends once more than `limit`
// bytes came back, since no more is needed to know that the file is longer.
ReadBack ReadBackFile(const platform::File& open, std::uint64_t limit,
                      const OnBlockRead& onBlock = {});

}  // namespace update
