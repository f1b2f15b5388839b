#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace platform {

// Memory for file data on its way to or from the system, aligned to a page. The system copies
// between its page-aligned cache and such memory several times faster than to or from memory that
// is aligned only as new[] aligns it, on processors whose copies slow down when the two addresses
// stand at different places within a cache line.
inline constexpr std::size_t kDataAlignment = 4096;

struct AlignedDelete {
    void operator()(char* bytes) const {
        ::operator delete[](bytes, std::align_val_t{kDataAlignment});
    }
};
using AlignedBuffer = std::unique_ptr<char[], AlignedDelete>;

// `size` bytes, not initialised; an empty buffer when there is no memory for them.
inline AlignedBuffer MakeAlignedBuffer(std::size_t size) {
    return AlignedBuffer(
        static_cast<char*>(::operator new[](size, std::align_val_t{kDataAlignment}, std::nothrow)));
}

}  // namespace platform
