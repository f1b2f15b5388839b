#pragma once

#include <windows.h>
// After windows.h, which it needs: NtCreateFile's dispositions and options, which Open takes.
#include <winternl.h>

#include <string>
#include <string_view>

namespace win32 {

// Opens the entry `name` (one name, no path) of the open folder `folder` with NtCreateFile's
// access, sharing, disposition and options, following no reparse point, synchronous.
// INVALID_HANDLE_VALUE, with the last error set, when it cannot be opened.
HANDLE OpenInFolder(HANDLE folder, std::wstring_view name, ACCESS_MASK access, ULONG share,
                    ULONG disposition, ULONG options);

// An entry of a folder, reached by a program path (E:\SUB\NAME.BIN), for a step that changes the
// folder: creating, replacing, removing or renaming the entry. The path is read as the system reads
// it (trailing dots and blanks dropped; a device name such as CON or NUL.TXT names the device, and
// so no entry). Its folder is opened by path, no reparse point itself, and kept only when
// IsInHeldFolder allows it; the entry is then opened in that open folder, not by its path again,
// so that the folder checked is the folder changed, and the entry's handle is checked too.
class FolderEntry {
public:
    explicit FolderEntry(const std::string& path);
    ~FolderEntry();
    FolderEntry(const FolderEntry&) = delete;
    FolderEntry& operator=(const FolderEntry&) = delete;

    // The open folder; nullptr when it could not be opened or was refused.
    HANDLE Folder() const { return folder_; }
    // The entry's name in the folder.
    const std::wstring& Name() const { return name_; }

    // Opens the entry with NtCreateFile's access, sharing, disposition and options (no reparse
    // point followed, synchronous). INVALID_HANDLE_VALUE, with the last error set, when it cannot
    // be opened; a folder or handle refused by IsInHeldFolder is ERROR_ACCESS_DENIED.
    HANDLE Open(ACCESS_MASK access, ULONG share, ULONG disposition, ULONG options) const;

private:
    std::string path_;
    std::wstring name_;
    HANDLE folder_ = nullptr;
    DWORD error_ = ERROR_SUCCESS;  // why the folder is not open
};

}  // namespace win32
