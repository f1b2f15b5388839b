#pragma once

#include <sys/types.h>

#include <cstddef>

namespace platform::posix {

// Reads `count` bytes at `offset` of `fd` into `bytes`, as pread does, as two reads under way at
// once: the first half on the caller's thread, the second on a helper thread. A file system served
// by one process (FUSE) answers a direct read one request at a time and waits for the caller
// between them; with the second half asked for meanwhile, its server has the next request at hand.
// Returns the bytes read from `offset` on, which end where the first half came back short, or -1
// with errno set. Without a helper (none could be started, or another caller has it), one read.
ssize_t ReadInTwoHalves(int fd, void* bytes, std::size_t count, off_t offset);

}  // namespace platform::posix
