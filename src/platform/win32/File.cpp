#include <windows.h>

#include "platform/File.h"

#include <algorithm>
#include <utility>

#include "platform/win32/Wide.h"

namespace platform {

namespace {

[[noreturn]] void Raise(const char* operation) {
    const DWORD error = GetLastError();
    const FileErrorCause cause = error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL
                                     ? FileErrorCause::DiskFull
                                     : FileErrorCause::Other;
    throw FileError(cause, static_cast<int>(error),
                    std::string(operation) + ": system error " + std::to_string(error));
}

}  // namespace

struct File::Handle {
    HANDLE file;
};

namespace {

// The system handle of an open file; an operation on a file that is not open is a failure too.
HANDLE SystemHandle(const File::Handle* handle) {
    if (handle == nullptr) {
        throw FileError(FileErrorCause::Other, ERROR_INVALID_HANDLE, "file is not open");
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

}  // namespace

File::~File() {
    if (handle_ == nullptr) return;
    CloseHandle(handle_->file);
    delete handle_;
}

bool File::Open(const std::string& path, Mode mode) {
    if (handle_ != nullptr || path.empty()) return false;
    // No sharing: a file that the program holds open cannot be opened, and so not truncated, a
    // second time. A folder cannot be opened as a file.
    const HANDLE file = CreateFileW(
        win32::Widen(path).c_str(), mode == Mode::Read ? GENERIC_READ : GENERIC_WRITE, 0, nullptr,
        mode == Mode::Read ? OPEN_EXISTING : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    handle_ = new Handle{file};
    return true;
}

bool File::IsOpen() const {
    return handle_ != nullptr;
}

std::size_t File::Read(void* buffer, std::size_t count) {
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
    const auto* bytes = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(SystemHandle(handle_), bytes + done, chunk, &written, nullptr)) {
            Raise("write");
        }
        if (written == 0) throw FileError(FileErrorCause::DiskFull, 0, "write: nothing stored");
        done += written;
    }
}

std::uint64_t File::Seek(std::int64_t offset, SeekFrom from) {
    return MovePointer(handle_, offset, from == SeekFrom::Begin ? FILE_BEGIN : FILE_CURRENT,
                       "seek");
}

std::uint64_t File::GetPosition() const {
    return MovePointer(handle_, 0, FILE_CURRENT, "position");
}

std::uint64_t File::GetLength() const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(SystemHandle(handle_), &size)) Raise("length");
    return static_cast<std::uint64_t>(size.QuadPart);
}

void File::Flush() {
    if (!FlushFileBuffers(SystemHandle(handle_))) Raise("flush");
}

void File::Close() {
    if (handle_ == nullptr) return;
    Handle* closing = std::exchange(handle_, nullptr);
    const BOOL closed = CloseHandle(closing->file);
    delete closing;
    if (!closed) Raise("close");
}

}  // namespace platform
