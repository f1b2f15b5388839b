/*
 * Splits a path into a folder and a bare name, then opens that name relative to the folder's
 * handle. The constructor does this once and keeps either the checked folder handle or the error
 * that stopped it. Open hands that stored error back through SetLastError, so a caller of Open
 * needs to test only the handle it returns.
 */
#include "platform/win32/FolderEntry.h"

#include "platform/Wide.h"
#include "platform/win32/HeldFolders.h"

namespace win32 {

namespace {

// The path as the system reads it: absolute, trailing dots and blanks dropped, a device name turned
// into the device's path (\\.\CON); empty when it cannot be read.
std::wstring FullPath(const std::string& path) {
    const std::wstring wide = platform::Widen(path);
    // Without a buffer the call counts the terminating null, with one it does not: E:\A.BIN gives
    // 9, then 8. A second result of 9 or more means the path outgrew the buffer, and the name
    // comes back empty.
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return {};
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    full.resize(length < size ? length : 0);
    return full;
}

bool IsPlainFolder(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    return GetFileInformationByHandle(handle, &information) &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

}  // namespace

FolderEntry::FolderEntry(const std::string& path) : path_(path) {
    const std::wstring full = FullPath(path);
    const auto slash = full.find_last_of(L'\\');
    if (full.empty() || full.starts_with(LR"(\\.\)") || slash == std::wstring::npos ||
        slash + 1 == full.size()) {
        error_ = ERROR_INVALID_NAME;
        return;
    }
    name_ = full.substr(slash + 1);
    // The slash stays on the folder: E:\A.BIN gives E:\, since E: alone does not name the root
    // folder. A link as last component is opened itself, so that IsPlainFolder can see and refuse
    // it.
    const HANDLE folder = CreateFileW(
        full.substr(0, slash + 1).c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE) {
        error_ = GetLastError();
        return;
    }
    if (!IsPlainFolder(folder) || !IsInHeldFolder(folder, path)) {
        CloseHandle(folder);
        error_ = ERROR_ACCESS_DENIED;
        return;
    }
    folder_ = folder;
}

FolderEntry::~FolderEntry() {
    if (folder_ != nullptr) CloseHandle(folder_);
}

HANDLE FolderEntry::Open(ACCESS_MASK access, ULONG share, ULONG disposition, ULONG options) const {
    if (folder_ == nullptr) {
        SetLastError(error_);
        return INVALID_HANDLE_VALUE;
    }
    UNICODE_STRING name{};
    name.Buffer = const_cast<wchar_t*>(name_.c_str());
    // Counted in bytes without the terminating null: NAME.BIN gives 16.
    name.Length = name.MaximumLength = static_cast<USHORT>(name_.size() * sizeof(wchar_t));
    OBJECT_ATTRIBUTES attributes{};
    InitializeObjectAttributes(&attributes, &name, OBJ_CASE_INSENSITIVE, folder_, nullptr);
    IO_STATUS_BLOCK status{};
    HANDLE entry = nullptr;
    // Reading attributes is what the check asks of the handle.
    const NTSTATUS result =
        NtCreateFile(&entry, access | FILE_READ_ATTRIBUTES | SYNCHRONIZE, &attributes, &status,
                     nullptr, FILE_ATTRIBUTE_NORMAL, share, disposition,
                     options | FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
    // NtCreateFile reports by status alone; translating it lets RemoveFile recognize
    // ERROR_FILE_NOT_FOUND.
    if (!NT_SUCCESS(result)) {
        SetLastError(RtlNtStatusToDosError(result));
        return INVALID_HANDLE_VALUE;
    }
    if (!IsInHeldFolder(entry, path_)) {
        CloseHandle(entry);
        // Set after CloseHandle, which could otherwise overwrite it.
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    return entry;
}

}  // namespace win32
