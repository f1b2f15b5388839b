#include "platform/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/DriveMap.h"
#include "platform/posix/OpenBeneath.h"
#include "platform/posix/PinnedFolders.h"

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
    throw FileError(CauseOf(error), std::string(operation) + ": " + std::strerror(error));
}

}  // namespace

struct File::Handle {
    int fd;
    FileIdentity identity;
    DriveMap::Location location;  // where it was opened
};

namespace {

// The descriptor of an open file; an operation on a file that is not open is a failure too.
int Descriptor(const File::Handle* handle) {
    if (handle == nullptr) throw FileError(FileErrorCause::Other, "file is not open");
    return handle->fd;
}

// Opens a located path. On a drive no link is followed and nothing above the drive's folder is
// reached, whatever the stick holds, and a pinned drive folder must still be the one pinned;
// elsewhere (the package) links are followed. A relative path never opens: the program does not
// work in whatever folder it was started from.
int OpenLocated(const DriveMap::Location& location, int flags) {
    if (location.root.empty()) {
        if (!location.below.starts_with('/')) return -1;
        return ::open(location.below.c_str(), flags | O_CLOEXEC, 0666);
    }
    const int root = ::open(location.root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) return -1;
    // Once the drive's own folder is open, the stick cannot be swapped beneath the path any more.
    if (!posix::IsPinnedFolder(location.root, root)) {
        ::close(root);
        errno = ENOENT;
        return -1;
    }
    const int fd = posix::OpenBeneath(root, location.below, flags, 0666);
    ::close(root);
    return fd;
}

// Whether a located path leads to a regular file or to nothing yet, found without opening it.
bool IsRegularOrMissing(const DriveMap::Location& location) {
    const int probe = OpenLocated(location, O_PATH);
    if (probe < 0) return errno == ENOENT;
    struct stat info {};
    const bool regular = ::fstat(probe, &info) == 0 && S_ISREG(info.st_mode);
    ::close(probe);
    return regular;
}

// Whether an opened file may be used: a regular file (never a folder, device, FIFO or socket),
// held by no other File object of the program, and locked against other programs: shared for
// reading, alone for writing.
bool MayUse(int fd, File::Mode mode, const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return false;
    if (std::find(openFiles.begin(), openFiles.end(), FileIdentity{info.st_dev, info.st_ino}) !=
        openFiles.end()) {
        return false;
    }
    const int lock = mode == File::Mode::Read ? LOCK_SH : LOCK_EX;
    while (::flock(fd, lock | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return false;
        // A file system without locks still gets the file.
        if (errno != EINTR) break;
    }
    return true;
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
    auto location = DriveMap::Instance().Locate(path);
    if (!location || location->below.empty()) return false;

    // An entry that is there already is looked at before it is opened: opening a device can act
    // on it.
    if (!IsRegularOrMissing(*location)) return false;
    // Without blocking, should the entry change meanwhile: a FIFO or a device must not hold the
    // program in open. Without O_TRUNC: a file is changed only once it is known to be one the
    // program may write.
    const int fd =
        OpenLocated(*location, (mode == Mode::Read ? O_RDONLY : (O_WRONLY | O_CREAT)) | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    // A file on a drive with a second name (a hard link) may be that of a file elsewhere.
    const bool usable = ::fstat(fd, &info) == 0 && MayUse(fd, mode, info) &&
                        (location->root.empty() || mode == Mode::Read || info.st_nlink <= 1) &&
                        (mode == Mode::Read || ::ftruncate(fd, 0) == 0) &&
                        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0;
    if (!usable) {
        ::close(fd);
        return false;
    }
    handle_ = new Handle{fd, {info.st_dev, info.st_ino}, std::move(*location)};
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
        if (n < 0) Raise("write");
        if (n == 0) throw FileError(FileErrorCause::DiskFull, "write: nothing stored");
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
    // data on no medium the user can reach. The path is looked up as it was opened, so that a link
    // put in the file's place does not count as the file.
    const int fd = OpenLocated(handle_->location, O_PATH | O_NOFOLLOW);
    struct stat info {};
    const bool there = fd >= 0 && ::fstat(fd, &info) == 0 &&
                       FileIdentity{info.st_dev, info.st_ino} == handle_->identity;
    if (fd >= 0) ::close(fd);
    if (!there) throw FileError(FileErrorCause::Other, "flush: file is gone");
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
