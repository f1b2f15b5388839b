#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

// Why a file operation failed: a full disk is told apart from every other failure.
enum class FileErrorCause { DiskFull, Other };

// Raised by every File operation but Open when the system reports a failure.
class FileError : public std::runtime_error {
public:
    FileError(FileErrorCause cause, const std::string& what);
    FileErrorCause Cause() const { return cause_; }

private:
    FileErrorCause cause_;
};

// Which file an open file is: the device and inode on POSIX, the volume serial number and file
// index on Windows. Two handles on one file, reached by any name or link, have the same identity.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};

// How a file stands: which file it is, its length, and the times (in the system's units) of the
// last change of its bytes and of the last change of anything about it, which every write moves
// on. A file whose facts are the same at two moments was not written between them.
struct FileFacts {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    bool operator==(const FileFacts&) const = default;
};

// A file opened by program path (Windows shape, `\` separators, drive roots such as E:\ mapped by
// the platform). An open file is held without sharing with writers: opening a file that another
// File object of the program, or another program writing it, holds open fails (on Windows, files
// are shared with readers: a file being written too, so that its read-back can open it again). Only
// a regular file opens, never a folder, device, pipe or socket, and without waiting; a path
// relative to the working folder never opens. A file to be written is reached through no link
// (below the drive root on Linux, a reparse point on Windows) and is truncated only once it is
// known to be a regular file. A call that a signal interrupts (a stop request, its handler
// installed without restart) fails and is not tried again, so that a medium that hangs cannot hold
// a stopping program.
class File {
public:
    enum class Mode {
        Read,         // read-only; the file must exist
        CreateWrite,  // write-only; created, or truncated to zero length when it exists
    };
    enum class SeekFrom { Begin, Current };

    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();  // closes a file that is still open, without raising

    // True when the file is open. Never raises.
    bool Open(const std::string& path, Mode mode);
    bool IsOpen() const;

    // Bytes read, fewer than asked only at the end of the file.
    std::size_t Read(void* buffer, std::size_t count);
    // Stores every byte or raises; a write that stores fewer bytes than asked is a full disk.
    void Write(const void* buffer, std::size_t count);
    // May move past the end of the file. Returns the new position.
    std::uint64_t Seek(std::int64_t offset, SeekFrom from);
    std::uint64_t GetPosition() const;
    std::uint64_t GetLength() const;
    // Which file is open, asked of the open handle.
    FileIdentity Identity() const;
    // How the open file stands now, asked of the open handle.
    FileFacts Facts() const;
    // Of the bytes written, how many from the file's start the system has put on the device, as
    // far as it tells: every one once Flush returned. Never raises.
    std::uint64_t BytesOnMedium() const;
    // Pushes written data to the device; a file that its path no longer leads to (removed, its
    // medium unmounted) counts as a failed write.
    void Flush();
    // Closes the file; does nothing when none is open.
    void Close();

    struct Handle;  // the platform's open file
    const Handle* GetHandle() const { return handle_; }

private:
    Handle* handle_ = nullptr;
};

}  // namespace platform
