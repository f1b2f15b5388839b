#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace platform {

// A SHA-256 digest of 32 bytes.
using Digest = std::array<unsigned char, 32>;

// The digest as 64 lowercase hexadecimal digits.
std::string HexText(const Digest& digest);

// SHA-256 of bytes handed over piece by piece, computed by the system's cryptographic library
// (Nettle on Linux, CNG on Windows).
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Add(const void* bytes, std::size_t count);
    // The digest of every byte added; the object then starts again, empty.
    Digest Finish();

    struct Handle;  // the library's digest state

private:
    Handle* handle_;
};

}  // namespace platform
