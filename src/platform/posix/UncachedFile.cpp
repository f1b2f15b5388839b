#include "platform/UncachedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/DriveMap.h"
#include "platform/File.h"

namespace platform {

namespace {

// Direct reads need the buffer, the size and the offset aligned to the device's logical block;
// a page covers every device in use.
constexpr std::size_t kAlignment = 4096;

[[noreturn]] void Raise(const char* operation, int error) {
    throw FileError(FileErrorCause::Other, std::string(operation) + ": " + std::strerror(error));
}

// Without O_DIRECT the reads go to the device once the file's cached pages are dropped; after the
// file was flushed they are all clean, so nothing of it stays cached.
bool DropCachedPages(int fd) {
    return ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
}

}  // namespace

struct UncachedFile::Handle {
    int fd;
    bool direct;  // opened with O_DIRECT
    unsigned char* buffer;
    off_t offset;  // of the next block
    std::string path;
};

UncachedFile::~UncachedFile() {
    if (handle_ == nullptr) return;
    ::close(handle_->fd);
    std::free(handle_->buffer);
    delete handle_;
}

bool UncachedFile::Open(const std::string& path) {
    if (handle_ != nullptr) return false;
    const auto native = DriveMap::Instance().NativePath(path);
    if (!native || native->empty()) return false;
    // Some file systems refuse O_DIRECT (EINVAL); then the pages are dropped instead.
    int fd = ::open(native->c_str(), O_RDONLY | O_CLOEXEC | O_DIRECT);
    if (fd < 0 && errno == EINVAL) fd = ::open(native->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    auto* buffer = static_cast<unsigned char*>(std::aligned_alloc(kAlignment, kBlockSize));
    if (buffer == nullptr || !DropCachedPages(fd)) {
        std::free(buffer);
        ::close(fd);
        return false;
    }
    handle_ = new Handle{fd, (::fcntl(fd, F_GETFL) & O_DIRECT) != 0, buffer, 0, *native};
    return true;
}

std::size_t UncachedFile::ReadBlock() {
    if (handle_ == nullptr) throw FileError(FileErrorCause::Other, "file is not open");
    // One read per block: a short one ends the file.
    for (;;) {
        const ssize_t n = ::pread(handle_->fd, handle_->buffer, kBlockSize, handle_->offset);
        if (n >= 0) {
            handle_->offset += n;
            return static_cast<std::size_t>(n);
        }
        const int error = errno;
        if (error != EINVAL || !handle_->direct) Raise("read", error);
        // The file opened with O_DIRECT, yet its file system does not read that way (a FUSE
        // server may pass the flag on to a file of its own): read it through the cache, emptied
        // of the file first.
        const int fd = ::open(handle_->path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) Raise("read", errno);
        ::close(handle_->fd);
        handle_->fd = fd;
        handle_->direct = false;
        if (!DropCachedPages(fd)) Raise("read", errno);
    }
}

const unsigned char* UncachedFile::Data() const {
    return handle_ != nullptr ? handle_->buffer : nullptr;
}

}  // namespace platform
