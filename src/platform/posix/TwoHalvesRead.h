#pragma once

#include <sys/types.h>

#include <cstddef>
#include <mutex>

namespace platform::posix {

// A read of `count` bytes at `offset` of `fd` into `bytes`, as pread does, as two reads under way
// at once: the second half on a helper thread from the start, the first on the caller's thread
// when it finishes the read. A file system served by one process (FUSE) answers a direct read one
// request at a time and waits for the caller between them; with the other half asked for
// meanwhile, its server has the next request at hand, and between the start and the finish the
// caller's thread is free for work of its own. Without a helper (none could be started, or another
// read has it), the whole is read when the read finishes.
class TwoHalvesRead {
public:
    TwoHalvesRead(int fd, void* bytes, std::size_t count, off_t offset);
    TwoHalvesRead(const TwoHalvesRead&) = delete;
    TwoHalvesRead& operator=(const TwoHalvesRead&) = delete;
    // Waits for the helper's half of a read that was not finished: its bytes are not kept.
    ~TwoHalvesRead();

    // The bytes read from `offset` on, which end where the first half came back short, or -1 with
    // errno set. Once only.
    ssize_t Finish();

private:
    int fd_;
    char* bytes_;
    std::size_t count_;
    off_t offset_;
    std::size_t half_ = 0;  // 0 when the helper reads nothing
    std::unique_lock<std::mutex> helper_;
};

}  // namespace platform::posix
