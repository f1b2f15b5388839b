#include "platform/UncachedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/AlignedBuffer.h"
#include "platform/posix/FileHandle.h"
#include "platform/posix/InodeFacts.h"
#include "platform/posix/TwoHalvesRead.h"

namespace platform {

// Its buffers are those that files leave behind.
const std::size_t UncachedFile::kBlockSize = kPieceSize;

namespace {

// Direct reads need the buffer, the size and the offset aligned to the device's logical block;
// a page covers every device in use.
static_assert(kDataAlignment >= 4096 && UncachedFile::kBlockSize % kDataAlignment == 0);

[[noreturn]] void Raise(const char* operation, int error) {
    throw FileError(FileErrorCause::Other, std::string(operation) + ": " + std::strerror(error));
}

// Without O_DIRECT the reads go to the device once the file's cached pages are dropped; after the
// file was flushed they are all clean, so nothing of it stays cached.
bool DropCachedPages(int fd) {
    return ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
}

// A new open of the file behind the descriptor `fd`: its entry in /proc leads to the file itself,
// whatever its name leads to now. Without waiting, and only when it is that same regular file.
int Reopen(int fd, int flags) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const int reopened = ::open(self.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags);
    if (reopened < 0) return -1;
    posix::InodeFacts original;
    posix::InodeFacts facts;
    if (!posix::GetInodeFacts(fd, "", AT_EMPTY_PATH, original) ||
        !posix::GetInodeFacts(reopened, "", AT_EMPTY_PATH, facts) || !S_ISREG(facts.type) ||
        facts != original) {
        ::close(reopened);
        errno = EBADF;
        return -1;
    }
    return reopened;
}

}  // namespace

struct UncachedFile::Handle {
    int fd;
    bool direct;  // opened with O_DIRECT
    // On a file system served by a process, a block more than half of which is still expected
    // before this end (the written file's length; 0 elsewhere, below 0 when unknown) is read in two
    // halves at once. The length is only expected: what the reads find is what counts.
    off_t halvesBefore;
    AlignedBuffer buffer;
    off_t offset;                                 // of the next block
    std::optional<posix::TwoHalvesRead> begun{};  // of the next block, in halves
};

UncachedFile::~UncachedFile() {
    if (handle_ == nullptr) return;
    handle_->begun.reset();
    ::close(handle_->fd);
    KeepSpareBuffer(std::move(handle_->buffer));
    delete handle_;
}

bool UncachedFile::Open(const File& written) {
    if (handle_ != nullptr || written.GetHandle() == nullptr) return false;
    const int source = written.GetHandle()->fd;
    // Some file systems refuse O_DIRECT (EINVAL); then the pages are dropped instead.
    int fd = Reopen(source, O_DIRECT);
    if (fd < 0 && errno == EINVAL) fd = Reopen(source, 0);
    if (fd < 0) return false;
    // Direct reads pass the cache by themselves; only reads through it need the pages dropped.
    const bool direct = (::fcntl(fd, F_GETFL) & O_DIRECT) != 0;
    AlignedBuffer buffer = TakeSpareBuffer();
    if (!buffer || (!direct && !DropCachedPages(fd))) {
        KeepSpareBuffer(std::move(buffer));
        ::close(fd);
        return false;
    }
    const off_t halvesBefore =
        written.GetHandle()->servedByProcess ? ::lseek(source, 0, SEEK_CUR) : 0;
    handle_ = new Handle{fd, direct, halvesBefore, std::move(buffer), 0};
    return true;
}

void UncachedFile::BeginBlock() {
    if (handle_ == nullptr || handle_->begun) return;
    Handle& file = *handle_;
    if (file.halvesBefore - file.offset > off_t{kBlockSize / 2}) {
        file.begun.emplace(file.fd, file.buffer.get(), kBlockSize, file.offset);
    }
}

std::size_t UncachedFile::ReadBlock() {
    if (handle_ == nullptr) throw FileError(FileErrorCause::Other, "file is not open");
    Handle& file = *handle_;
    // One read per block: a short one ends the file.
    for (;;) {
        BeginBlock();
        const ssize_t n = file.begun ? file.begun->Finish()
                                     : ::pread(file.fd, file.buffer.get(), kBlockSize, file.offset);
        const int error = errno;
        file.begun.reset();
        if (n >= 0) {
            file.offset += n;
            return static_cast<std::size_t>(n);
        }
        if (error != EINVAL || !file.direct) Raise("read", error);
        // The file opened with O_DIRECT, yet its file system does not read that way (a FUSE
        // server may pass the flag on to a file of its own): read it through the cache, emptied
        // of the file first.
        const int fd = Reopen(file.fd, 0);
        if (fd < 0) Raise("read", errno);
        ::close(file.fd);
        file.fd = fd;
        file.direct = false;
        if (!DropCachedPages(fd)) Raise("read", errno);
    }
}

const unsigned char* UncachedFile::Data() const {
    return handle_ != nullptr ? reinterpret_cast<const unsigned char*>(handle_->buffer.get())
                              : nullptr;
}

}  // namespace platform
