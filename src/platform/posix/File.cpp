#include "platform/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/DriveMap.h"
#include "platform/posix/FileHandle.h"
#include "platform/posix/HeldFolders.h"
#include "platform/posix/InodeFacts.h"
#include "platform/posix/MountTable.h"
#include "platform/posix/OpenLocated.h"

namespace platform {

namespace {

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

// The size of the next piece to read or write.
std::size_t NextPieceSize(const File::Handle& handle) {
    return handle.pastFirstPiece || handle.direct ? kPieceSize : kFirstPieceSize;
}

}  // namespace

namespace {

// The handle of an open file; an operation on a file that is not open is a failure too.
File::Handle& Opened(File::Handle* handle) {
    if (handle == nullptr) throw FileError(FileErrorCause::Other, "file is not open");
    return *handle;
}

// Whether a located path leads to a regular file or to nothing yet, found without opening it.
bool IsRegularOrMissing(const DriveMap::Location& location) {
    const int probe = posix::OpenLocated(location, O_PATH);
    if (probe < 0) return errno == ENOENT;
    struct stat info {};
    const bool regular = ::fstat(probe, &info) == 0 && S_ISREG(info.st_mode);
    ::close(probe);
    return regular;
}

// Whether a file being written is on a file system served by a process (FUSE). Such a system gets
// each write as it is made, cached or not: writing past the cache there saves copying every byte
// into it, and keeps pages that the read-back passes anyway out of memory. Elsewhere the cache lets
// the device write while the next piece is copied. The mount table tells, where asking the file
// system itself (statfs) would be one more round trip; the answer is kept for the mount, named as
// the system names no other, so that the table is read once for a stick rather than for each file.
bool ServedByProcess(int fd, const struct stat& info, File::Mode mode) {
    if (mode != File::Mode::CreateWrite) return false;
    static std::uint64_t knownMount = 0;
    static bool knownServed = false;
    const std::uint64_t mountId = posix::UniqueMountId(fd);
    if (mountId != 0 && mountId == knownMount) return knownServed;
    const auto mount =
        posix::FindMount(posix::MountTableText(), major(info.st_dev), minor(info.st_dev));
    const bool served = mount && posix::IsServedByProcess(mount->type);
    if (mountId != 0) {
        knownMount = mountId;
        knownServed = served;
    }
    return served;
}

// Makes the opened file's reads and writes wait, as the rest of the program expects, and writes
// pass the cache where `direct` asks for it and the file system takes it. Whether they do.
bool Settled(int fd, bool direct, bool& writesDirect) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) return false;
    writesDirect = direct && ::fcntl(fd, F_SETFL, (flags & ~O_NONBLOCK) | O_DIRECT) == 0;
    return writesDirect || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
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

bool File::Open(const std::string& path, Mode mode) {
    if (handle_ != nullptr) return false;
    auto location = DriveMap::Instance().Locate(path);
    if (!location || location->below.empty()) return false;

    // Without blocking, should the entry change meanwhile: a FIFO or a device must not hold the
    // program in open.
    const int access = mode == Mode::Read ? O_RDONLY : (O_WRONLY | O_CREAT);
    // A file created where nothing was is a regular file of the program's own, and needs no look
    // beforehand (one round trip less on a file system served by a process). Only an entry that is
    // there already is tried again: a create that failed otherwise (refused, or interrupted by a
    // stop request) fails.
    int fd = -1;
    if (mode == Mode::CreateWrite) {
        fd = posix::OpenLocated(*location, access | O_EXCL | O_NONBLOCK);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) {
        // An entry that is there already is looked at before it is opened: opening a device can
        // act on it. Without O_TRUNC: a file is changed only once it is known to be one the
        // program may write.
        if (!IsRegularOrMissing(*location)) return false;
        fd = posix::OpenLocated(*location, access | O_NONBLOCK);
        if (fd < 0) return false;
    }
    struct stat info {};
    // A file on a drive with a second name (a hard link) may be that of a file elsewhere.
    const bool usable = ::fstat(fd, &info) == 0 && MayUse(fd, mode, info) &&
                        (location->root.empty() || mode == Mode::Read || info.st_nlink <= 1) &&
                        (mode == Mode::Read || info.st_size == 0 || ::ftruncate(fd, 0) == 0);
    const bool servedByProcess = usable && ServedByProcess(fd, info, mode);
    bool direct = false;
    if (!usable || !Settled(fd, servedByProcess, direct)) {
        ::close(fd);
        return false;
    }
    handle_ = new Handle{.fd = fd,
                         .identity = {info.st_dev, info.st_ino},
                         .location = std::move(*location),
                         .writing = mode == Mode::CreateWrite,
                         .direct = direct,
                         .servedByProcess = servedByProcess};
    openFiles.push_back(handle_->identity);
    return true;
}

bool File::IsOpen() const {
    return handle_ != nullptr;
}

namespace {

// A copy holds two files open at a time, its read-back the written file and the source again.
std::vector<AlignedBuffer> spareBuffers;
constexpr std::size_t kSpareBuffers = 4;

char* PieceBuffer(File::Handle& handle) {
    if (!handle.buffer) {
        handle.buffer = TakeSpareBuffer();
        if (!handle.buffer) throw std::bad_alloc();
    }
    return handle.buffer.get();
}

// One read of at most `count` bytes; 0 at the end of the file. An interrupted read fails.
std::size_t ReadOnce(int fd, char* bytes, std::size_t count) {
    const ssize_t n = ::read(fd, bytes, count);
    if (n < 0) Raise("read");
    return static_cast<std::size_t>(n);
}

// Writes from here on go through the cache: for a piece of a size that the file system's server may
// refuse to write past it, and after a refusal.
bool StopWritingDirect(File::Handle& handle) {
    const int flags = ::fcntl(handle.fd, F_GETFL);
    if (flags < 0 || ::fcntl(handle.fd, F_SETFL, flags & ~O_DIRECT) != 0) return false;
    handle.direct = false;
    return true;
}

// Hands the gathered bytes to the system, then asks it to start writing them to the device without
// waiting. A failure is a failed write, whether found here or by the flush that follows; the bytes
// are dropped either way, so that nothing retries them. A file open for reading has none.
void WriteGathered(File::Handle& handle) {
    if (!handle.writing) return;
    const char* bytes = handle.buffer.get();
    const std::size_t count = std::exchange(handle.filled, 0);
    handle.pastFirstPiece = true;
    if (handle.direct && count % kDataAlignment != 0 && !StopWritingDirect(handle)) Raise("write");
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(handle.fd, bytes + done, count - done);
        // A server that passes O_DIRECT on to a file of its own may want it aligned further.
        if (n < 0 && errno == EINVAL && handle.direct && StopWritingDirect(handle)) continue;
        if (n < 0) Raise("write");
        if (n == 0) throw FileError(FileErrorCause::DiskFull, "write: nothing stored");
        done += static_cast<std::size_t>(n);
    }
    const off_t end = count == 0 ? -1 : ::lseek(handle.fd, 0, SEEK_CUR);
    if (end < 0) return;
    // A write past the cache returned once the device (or the server) stored it.
    if (handle.direct) {
        handle.onMedium = handle.startedEnd = static_cast<std::uint64_t>(end);
        return;
    }
    // Hints only: the flush reports whatever the device refuses. The new piece's write-back
    // starts first; the piece two before it is waited for, so that the device always has the two
    // newest queued while the program waits.
    const off_t earlier = static_cast<off_t>(handle.earlierEnd);
    ::sync_file_range(handle.fd, end - static_cast<off_t>(count), static_cast<off_t>(count),
                      SYNC_FILE_RANGE_WRITE);
    if (earlier > static_cast<off_t>(handle.onMedium) &&
        ::sync_file_range(handle.fd, static_cast<off_t>(handle.onMedium),
                          earlier - static_cast<off_t>(handle.onMedium),
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                              SYNC_FILE_RANGE_WAIT_AFTER) == 0) {
        handle.onMedium = handle.earlierEnd;
    }
    handle.earlierEnd = std::exchange(handle.startedEnd, static_cast<std::uint64_t>(end));
}

// Where the caller stands in the file: the system's position less what was read ahead of the
// caller, or plus what is gathered and not yet written.
off_t CallerPosition(const File::Handle& handle) {
    const off_t position = ::lseek(handle.fd, 0, SEEK_CUR);
    if (position < 0) Raise("position");
    return handle.writing ? position + static_cast<off_t>(handle.filled)
                          : position - static_cast<off_t>(handle.filled - handle.used);
}

// Makes the system's position the caller's: gathered bytes are written, bytes read ahead dropped.
void Settle(File::Handle& handle) {
    WriteGathered(handle);
    if (handle.used == handle.filled) return;
    const off_t position = CallerPosition(handle);
    handle.used = handle.filled = 0;
    if (::lseek(handle.fd, position, SEEK_SET) < 0) Raise("seek");
}

}  // namespace

AlignedBuffer TakeSpareBuffer() {
    if (spareBuffers.empty()) return MakeAlignedBuffer(kPieceSize);
    AlignedBuffer buffer = std::move(spareBuffers.back());
    spareBuffers.pop_back();
    return buffer;
}

void KeepSpareBuffer(AlignedBuffer buffer) {
    if (buffer && spareBuffers.size() < kSpareBuffers) spareBuffers.push_back(std::move(buffer));
}

std::size_t File::Read(void* buffer, std::size_t count) {
    File::Handle& handle = Opened(handle_);
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        if (handle.used == handle.filled) {
            handle.used = handle.filled = 0;
            // A request of a whole piece or more goes straight to the caller's buffer.
            if (count - done >= kPieceSize) {
                const std::size_t n = ReadOnce(handle.fd, bytes + done, count - done);
                if (n == 0) break;
                done += n;
                continue;
            }
            const std::size_t piece = NextPieceSize(handle);
            handle.pastFirstPiece = true;
            handle.filled = ReadOnce(handle.fd, PieceBuffer(handle), piece);
            if (handle.filled == 0) break;
        }
        const std::size_t n = std::min(count - done, handle.filled - handle.used);
        std::memcpy(bytes + done, handle.buffer.get() + handle.used, n);
        handle.used += n;
        done += n;
    }
    return done;
}

void File::Write(const void* buffer, std::size_t count) {
    File::Handle& handle = Opened(handle_);
    const auto* bytes = static_cast<const char*>(buffer);
    while (count > 0) {
        const std::size_t piece = NextPieceSize(handle);
        const std::size_t n = std::min(count, piece - handle.filled);
        std::memcpy(PieceBuffer(handle) + handle.filled, bytes, n);
        handle.filled += n;
        bytes += n;
        count -= n;
        if (handle.filled == piece) WriteGathered(handle);
    }
}

std::uint64_t File::Seek(std::int64_t offset, SeekFrom from) {
    File::Handle& handle = Opened(handle_);
    // A short step forward within the bytes read ahead needs no system call.
    if (!handle.writing && from == SeekFrom::Current && offset >= 0 &&
        static_cast<std::uint64_t>(offset) <= handle.filled - handle.used) {
        handle.used += static_cast<std::size_t>(offset);
        return static_cast<std::uint64_t>(CallerPosition(handle));
    }
    Settle(handle);
    const off_t position =
        ::lseek(handle.fd, offset, from == SeekFrom::Begin ? SEEK_SET : SEEK_CUR);
    if (position < 0) Raise("seek");
    return static_cast<std::uint64_t>(position);
}

std::uint64_t File::GetPosition() const {
    return static_cast<std::uint64_t>(CallerPosition(Opened(handle_)));
}

std::uint64_t File::GetLength() const {
    const File::Handle& handle = Opened(handle_);
    struct stat info {};
    if (::fstat(handle.fd, &info) != 0) Raise("length");
    // Gathered bytes count as written.
    const off_t end = handle.writing ? CallerPosition(handle) : 0;
    return static_cast<std::uint64_t>(std::max(info.st_size, end));
}

std::uint64_t File::BytesOnMedium() const {
    return handle_ != nullptr ? handle_->onMedium : 0;
}

FileIdentity File::Identity() const {
    Opened(handle_);
    return handle_->identity;
}

FileFacts File::Facts() const {
    const File::Handle& handle = Opened(handle_);
    struct stat info {};
    if (::fstat(handle.fd, &info) != 0) Raise("facts");
    return {{info.st_dev, info.st_ino},
            static_cast<std::uint64_t>(info.st_size),
            posix::Nanoseconds(info.st_mtim),
            posix::Nanoseconds(info.st_ctim)};
}

void File::Flush() {
    // A failure of the gathered bytes' write is a failed write, as it would have been without them.
    WriteGathered(Opened(handle_));
    if (::fsync(handle_->fd) != 0) Raise("flush");
    handle_->onMedium = handle_->startedEnd;
    // A file that its path no longer leads to (its folder removed, its stick unmounted or its
    // folder swapped for another) keeps its data on no medium the user can reach. The name is
    // looked up as it was opened, so that a link put in the file's place does not count as the
    // file, and a held drive folder must still be where its path leads.
    const int fd = posix::OpenLocated(handle_->location, O_PATH | O_NOFOLLOW);
    posix::InodeFacts facts;
    const bool there = fd >= 0 && posix::GetInodeFacts(fd, "", AT_EMPTY_PATH, facts) &&
                       FileIdentity{facts.device, facts.inode} == handle_->identity &&
                       posix::HeldFolderIsThere(handle_->location.root);
    if (fd >= 0) ::close(fd);
    if (!there) throw FileError(FileErrorCause::Other, "flush: file is gone");
}

void File::Close() {
    if (handle_ == nullptr) return;
    const std::unique_ptr<Handle> closing(std::exchange(handle_, nullptr));
    std::erase(openFiles, closing->identity);
    // Gathered bytes are written before the file closes; a failure still closes it.
    try {
        WriteGathered(*closing);
    } catch (const FileError&) {
        ::close(closing->fd);
        KeepSpareBuffer(std::move(closing->buffer));
        throw;
    }
    KeepSpareBuffer(std::move(closing->buffer));
    if (::close(closing->fd) != 0 && errno != EINTR) Raise("close");
}

}  // namespace platform
