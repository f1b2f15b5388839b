#include <windows.h>

#include "platform/File.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "platform/Wide.h"
#include "platform/win32/FileHandle.h"
#include "platform/win32/FolderEntry.h"
#include "platform/win32/HandleFacts.h"
#include "platform/win32/HeldPackages.h"
#include "platform/win32/ReparsePoints.h"

namespace platform {

namespace {

[[noreturn]] void Raise(const char* operation) {
    const DWORD error = GetLastError();
    const FileErrorCause cause = error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL
                                     ? FileErrorCause::DiskFull
                                     : FileErrorCause::Other;
    throw FileError(cause, std::string(operation) + ": system error " + std::to_string(error));
}

}  // namespace

namespace {

// The system handle of an open file; an operation on a file that is not open is a failure too.
HANDLE SystemHandle(const File::Handle* handle) {
    if (handle == nullptr) {
        throw FileError(FileErrorCause::Other, "file is not open");
    }
    return handle->file;
}

std::uint64_t MovePointer(const File::Handle* handle, std::int64_t offset, DWORD method,
                          const char* operation) {
    LARGE_INTEGER distance{};
    distance.QuadPart = offset;
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(SystemHandle(handle), distance, &position, method)) Raise(operation);
    return static_cast<std::uint64_t>(position.QuadPart);
}

// Hands `count` bytes to the system, all of them or a failure.
void WriteAll(HANDLE file, const char* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes + done, chunk, &written, nullptr)) Raise("write");
        if (written == 0) throw FileError(FileErrorCause::DiskFull, "write: nothing stored");
        done += written;
    }
}

// Writes what is gathered, before anything that needs the file as the caller sees it. A failure
// drops those bytes, so that nothing retries them; the file's copy fails with it.
void WriteGathered(File::Handle* handle) {
    if (handle == nullptr || handle->filled == 0) return;
    WriteAll(handle->file, handle->gathered.get(), std::exchange(handle->filled, 0));
}

// A drive path ("E:\\...") or a network path ("\\\\server\\..."): the program never opens a path
// relative to the working folder.
bool IsAbsolute(const std::string& path) {
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    return (path.size() >= 3 && path[1] == ':' && separator(path[2])) ||
           (path.size() >= 2 && separator(path[0]) && separator(path[1]));
}

// A file on a disk: no device (CON, NUL, a port), pipe, folder or reparse point.
bool IsPlainDiskFile(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information{};
    return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
           (information.dwFileAttributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// Opens a file to be read: below a held package folder beneath that folder, elsewhere by path.
HANDLE OpenToRead(const std::string& path) {
    if (const auto entry = win32::OpenInHeldPackage(path, GENERIC_READ, FILE_SHARE_READ,
                                                    FILE_NON_DIRECTORY_FILE)) {
        return entry->handle;
    }
    return CreateFileW(platform::Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Empties a file that holds data. A file just made is left as it is: some file systems (a FAT
// FUSE server under Wine) write the next data one byte off after a new file is truncated.
bool TruncateIfFilled(HANDLE file) {
    LARGE_INTEGER size{};
    return GetFileSizeEx(file, &size) && (size.QuadPart == 0 || SetEndOfFile(file));
}

}  // namespace

bool File::Open(const std::string& path, Mode mode) {
    if (handle_ != nullptr || !IsAbsolute(path)) return false;
    // A file to be written is shared with readers only (its read-back reopens it): a file that
    // the program, or another program, holds open cannot be opened for writing, and so not
    // truncated, a second time. A file to be read is
    // shared with readers only, so that several programs copy one package at once while nobody
    // writes it. A file to be written (on the stick) is reached through no
    // reparse point, opened as it is and truncated only once it is known to be a plain file on a
    // disk; a file to be read (the package) must be one too, and is reached through no link below a
    // package folder that a copy run holds (win32/HeldPackages), through links elsewhere. On
    // a drive that a copy run holds, a file to be written is made in its folder only once that
    // folder is known to be on the held drive (win32/FolderEntry).
    if (mode == Mode::CreateWrite && win32::HasReparsePointFolder(path)) return false;
    const HANDLE file = mode == Mode::Read
                            ? OpenToRead(path)
                            : win32::FolderEntry(path).Open(GENERIC_WRITE, FILE_SHARE_READ,
                                                            FILE_OPEN_IF, FILE_NON_DIRECTORY_FILE);
    if (file == INVALID_HANDLE_VALUE) return false;
    if (!IsPlainDiskFile(file) || (mode == Mode::CreateWrite && !TruncateIfFilled(file))) {
        CloseHandle(file);
        return false;
    }
    handle_ = new Handle{file, mode == Mode::CreateWrite, nullptr, 0};
    return true;
}

bool File::IsOpen() const {
    return handle_ != nullptr;
}

std::size_t File::Read(void* buffer, std::size_t count) {
    WriteGathered(handle_);
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        DWORD read = 0;
        if (!ReadFile(SystemHandle(handle_), bytes + done, chunk, &read, nullptr)) Raise("read");
        if (read == 0) break;
        done += read;
    }
    return done;
}

void File::Write(const void* buffer, std::size_t count) {
    const HANDLE file = SystemHandle(handle_);
    const auto* bytes = static_cast<const char*>(buffer);
    if (!handle_->writing || (handle_->filled == 0 && count >= Handle::kPieceSize)) {
        WriteAll(file, bytes, count);
        return;
    }
    if (!handle_->gathered) {
        handle_->gathered = MakeAlignedBuffer(Handle::kPieceSize);
        if (!handle_->gathered) throw std::bad_alloc();
    }
    while (count > 0) {
        const std::size_t taken = std::min(count, Handle::kPieceSize - handle_->filled);
        std::copy_n(bytes, taken, handle_->gathered.get() + handle_->filled);
        handle_->filled += taken;
        bytes += taken;
        count -= taken;
        if (handle_->filled == Handle::kPieceSize) WriteGathered(handle_);
    }
}

std::uint64_t File::Seek(std::int64_t offset, SeekFrom from) {
    WriteGathered(handle_);
    return MovePointer(handle_, offset, from == SeekFrom::Begin ? FILE_BEGIN : FILE_CURRENT,
                       "seek");
}

std::uint64_t File::GetPosition() const {
    WriteGathered(handle_);
    return MovePointer(handle_, 0, FILE_CURRENT, "position");
}

std::uint64_t File::GetLength() const {
    WriteGathered(handle_);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(SystemHandle(handle_), &size)) Raise("length");
    return static_cast<std::uint64_t>(size.QuadPart);
}

namespace {

FileFacts FactsOfOpen(const File::Handle* handle, const char* operation) {
    const auto facts = win32::FactsOf(SystemHandle(handle));
    if (!facts) Raise(operation);
    return facts->facts;
}

}  // namespace

FileIdentity File::Identity() const {
    return FactsOfOpen(handle_, "identity").identity;
}

FileFacts File::Facts() const {
    // With the bytes gathered so far: the file as its writer sees it, as its entry then tells it.
    WriteGathered(handle_);
    return FactsOfOpen(handle_, "facts");
}

void File::Flush() {
    WriteGathered(handle_);
    if (!FlushFileBuffers(SystemHandle(handle_))) Raise("flush");
    handle_->onMedium = MovePointer(handle_, 0, FILE_CURRENT, "position");
}

std::uint64_t File::BytesOnMedium() const {
    return handle_ != nullptr ? handle_->onMedium : 0;
}

void File::Close() {
    if (handle_ == nullptr) return;
    const std::unique_ptr<Handle> closing(std::exchange(handle_, nullptr));
    try {
        WriteGathered(closing.get());
    } catch (const FileError&) {
        CloseHandle(closing->file);
        throw;
    }
    if (!CloseHandle(closing->file)) Raise("close");
}

}  // namespace platform
