#include "platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/DriveMap.h"

namespace platform {

namespace {

using FileIdentity = std::pair<dev_t, ino_t>;

// Files that File objects of the program hold open: a second open of one fails, as opening
// without sharing does on Windows. This keeps a copy onto the very file it reads from (a drive
// folder that is the package folder) from truncating the source.
std::vector<FileIdentity> openFiles;

FileErrorCause CauseOf(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? FileErrorCause::DiskFull
                                                                : FileErrorCause::Other;
}

[[noreturn]] void Raise(const char* operation) {
    const int error = errno;
    throw FileError(CauseOf(error), error, std::string(operation) + ": " + std::strerror(error));
}

}  // namespace

struct File::Handle {
    int fd;
    FileIdentity identity;
    std::string path;  // the system path it was opened by
};

namespace {

// The descriptor of an open file; an operation on a file that is not open is a failure too.
int Descriptor(const File::Handle* handle) {
    if (handle == nullptr) throw FileError(FileErrorCause::Other, EBADF, "file is not open");
    return handle->fd;
}

}  // namespace

File::~File() {
    if (handle_ == nullptr) return;
    std::erase(openFiles, handle_->identity);
    ::close(handle_->fd);
    delete handle_;
}

bool File::Open(const std::string& path, Mode mode) {
    if (handle_ != nullptr) return false;
    const auto native = DriveMap::Instance().NativePath(path);
    if (!native || native->empty()) return false;

    const int flags = mode == Mode::Read ? O_RDONLY : (O_WRONLY | O_CREAT);
    const int fd = ::open(native->c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat info {};
    const bool usable = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode) &&
                        std::find(openFiles.begin(), openFiles.end(),
                                  FileIdentity{info.st_dev, info.st_ino}) == openFiles.end();
    // Truncate only once the file is known not to be held open by the program.
    const bool truncated =
        usable && (mode == Mode::Read || !S_ISREG(info.st_mode) || ::ftruncate(fd, 0) == 0);
    if (!truncated) {
        ::close(fd);
        return false;
    }
    handle_ = new Handle{fd, {info.st_dev, info.st_ino}, *native};
    openFiles.push_back(handle_->identity);
    return true;
}

bool File::IsOpen() const {
    return handle_ != nullptr;
}

std::size_t File::Read(void* buffer, std::size_t count) {
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(Descriptor(handle_), bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Raise("read");
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void File::Write(const void* buffer, std::size_t count) {
    const auto* bytes = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(Descriptor(handle_), bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Raise("write");
        if (n == 0) throw FileError(FileErrorCause::DiskFull, 0, "write: nothing stored");
        done += static_cast<std::size_t>(n);
    }
}

std::uint64_t File::Seek(std::int64_t offset, SeekFrom from) {
    const off_t position =
        ::lseek(Descriptor(handle_), offset, from == SeekFrom::Begin ? SEEK_SET : SEEK_CUR);
    if (position < 0) Raise("seek");
    return static_cast<std::uint64_t>(position);
}

std::uint64_t File::GetPosition() const {
    const off_t position = ::lseek(Descriptor(handle_), 0, SEEK_CUR);
    if (position < 0) Raise("position");
    return static_cast<std::uint64_t>(position);
}

std::uint64_t File::GetLength() const {
    struct stat info {};
    if (::fstat(Descriptor(handle_), &info) != 0) Raise("length");
    return static_cast<std::uint64_t>(info.st_size);
}

void File::Flush() {
    if (::fsync(Descriptor(handle_)) != 0) Raise("flush");
    // A file that its path no longer leads to (its folder removed, its stick unmounted) keeps its
    // data on no medium the user can reach.
    struct stat info {};
    if (::stat(handle_->path.c_str(), &info) != 0 ||
        FileIdentity{info.st_dev, info.st_ino} != handle_->identity) {
        throw FileError(FileErrorCause::Other, ENOENT, "flush: file is gone");
    }
}

void File::Close() {
    if (handle_ == nullptr) return;
    Handle* closing = std::exchange(handle_, nullptr);
    std::erase(openFiles, closing->identity);
    const int result = ::close(closing->fd);
    delete closing;
    if (result != 0 && errno != EINTR) Raise("close");
}

}  // namespace platform
