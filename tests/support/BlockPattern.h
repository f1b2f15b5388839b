#pragma once

#include <cstddef>
#include <string>

// Bytes that differ from copy block to copy block and from file to file of other sizes (or other
// seeds), zeros included: a block written twice, skipped or out of place, or a file written in
// place of another, shows in a comparison.
inline std::string Pattern(std::size_t size, std::size_t seed = 0) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 512 + seed) % 251);
    return bytes;
}
