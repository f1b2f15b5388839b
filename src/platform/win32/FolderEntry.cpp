/*
 * Opens an entry of a folder relative to an open handle of that folder, so that a path is walked
 * once and not again for the entry. The constructor splits the full path at its last separator,
 * opens and checks the folder part, and keeps either the handle or an error code. Open passes the
 * kept handle and name to OpenInFolder, then checks where the resulting handle lies. A constructor
 * failure therefore surfaces at Open, as the last error.
 */
#include "platform/win32/FolderEntry.h"

#include "platform/win32/HandleFacts.h"
#include "platform/win32/HeldFolders.h"
#include "platform/win32/PathNames.h"

namespace win32 {

HANDLE OpenInFolder(HANDLE folder, std::wstring_view name, ACCESS_MASK access, ULONG share,
                    ULONG disposition, ULONG options) {
    UNICODE_STRING relative{};
    relative.Buffer = const_cast<wchar_t*>(name.data());
    // Counted in bytes and without a terminator, so a view cut from the middle of a longer path
    // works: a name of 8 characters gives 16.
    relative.Length = relative.MaximumLength = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    OBJECT_ATTRIBUTES attributes{};
    InitializeObjectAttributes(&attributes, &relative, OBJ_CASE_INSENSITIVE, folder, nullptr);
    IO_STATUS_BLOCK status{};
    HANDLE entry = nullptr;
    // Reading attributes is what the checks ask of the handle.
    const NTSTATUS result =
        NtCreateFile(&entry, access | FILE_READ_ATTRIBUTES | SYNCHRONIZE, &attributes, &status,
                     nullptr, FILE_ATTRIBUTE_NORMAL, share, disposition,
                     options | FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
    if (!NT_SUCCESS(result)) {
        // NtCreateFile reports through its return value alone; callers here read GetLastError, so
        // the status is translated for them.
        SetLastError(RtlNtStatusToDosError(result));
        return INVALID_HANDLE_VALUE;
    }
    return entry;
}

FolderEntry::FolderEntry(const std::string& path) : path_(path) {
    const std::wstring full = FullPath(path);
    const auto slash = full.find_last_of(L'\\');
    if (full.empty() || full.starts_with(LR"(\\.\)") || slash == std::wstring::npos ||
        slash + 1 == full.size()) {
        error_ = ERROR_INVALID_NAME;
        return;
    }
    name_ = full.substr(slash + 1);
    // The folder part keeps its separator: for E:\NAME.BIN it is E:\, whereas E: would mean the
    // current folder of that drive.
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
    // Null after any failure in the constructor, since INVALID_HANDLE_VALUE is not stored here.
    if (folder_ != nullptr) CloseHandle(folder_);
}

HANDLE FolderEntry::Open(ACCESS_MASK access, ULONG share, ULONG disposition, ULONG options) const {
    if (folder_ == nullptr) {
        SetLastError(error_);
        return INVALID_HANDLE_VALUE;
    }
    const HANDLE entry = OpenInFolder(folder_, name_, access, share, disposition, options);
    if (entry == INVALID_HANDLE_VALUE) return entry;
    if (!IsInHeldFolder(entry, path_)) {
        // Closed before the error is set, as CloseHandle may change the last error.
        CloseHandle(entry);
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    return entry;
}

}  // namespace win32
