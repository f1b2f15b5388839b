#include <windows.h>

#include "platform/UncachedFile.h"

#include "platform/win32/FileHandle.h"

namespace platform {

const std::size_t UncachedFile::kBlockSize = File::Handle::kPieceSize;

struct UncachedFile::Handle {
    HANDLE file;
    unsigned char* buffer;  // page-aligned, as reads without buffering need
};

UncachedFile::~UncachedFile() {
    if (handle_ == nullptr) return;
    CloseHandle(handle_->file);
    VirtualFree(handle_->buffer, 0, MEM_RELEASE);
    delete handle_;
}

bool UncachedFile::Open(const File& written) {
    if (handle_ != nullptr || written.GetHandle() == nullptr) return false;
    // The file itself, opened again through the written file's handle, whatever its name leads to
    // now. Without buffering every read reaches the device; reads must then start on a sector and
    // span whole sectors, which whole-MiB blocks into a page-aligned buffer do for any sector size
    // in use.
    const HANDLE file =
        ReOpenFile(written.GetHandle()->file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                   FILE_FLAG_NO_BUFFERING | FILE_FLAG_SEQUENTIAL_SCAN);
    if (file == INVALID_HANDLE_VALUE) return false;
    auto* buffer = static_cast<unsigned char*>(
        VirtualAlloc(nullptr, kBlockSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (buffer == nullptr) {
        CloseHandle(file);
        return false;
    }
    handle_ = new Handle{file, buffer};
    return true;
}

// The block is read when it is asked for.
void UncachedFile::BeginBlock() {}

std::size_t UncachedFile::ReadBlock() {
    if (handle_ == nullptr) {
        throw FileError(FileErrorCause::Other, "file is not open");
    }
    // One read per block, of whole sectors; at the end of the file it gets the file's last bytes.
    DWORD read = 0;
    if (!ReadFile(handle_->file, handle_->buffer, static_cast<DWORD>(kBlockSize), &read, nullptr)) {
        const DWORD error = GetLastError();
        throw FileError(FileErrorCause::Other, "read: system error " + std::to_string(error));
    }
    return read;
}

const unsigned char* UncachedFile::Data() const {
    return handle_ != nullptr ? handle_->buffer : nullptr;
}

}  // namespace platform
