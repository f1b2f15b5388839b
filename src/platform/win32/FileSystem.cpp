#include <windows.h>
// After windows.h, which it needs.
#include <winternl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/FileSystem.h"

#include "platform/Wide.h"
#include "platform/win32/FolderEntry.h"
#include "platform/win32/HandleFacts.h"
#include "platform/win32/HeldFolders.h"
#include "platform/win32/HeldPackages.h"
#include "platform/win32/ReparsePoints.h"

namespace platform {

// Removing and renaming open the file in its folder, following no link, each handle checked
// against a drive that a copy run holds (win32/FolderEntry); the change goes through that handle.
namespace {
constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
}  // namespace

bool RemoveFile(const std::string& path) {
    const HANDLE file =
        win32::FolderEntry(path).Open(DELETE, kShareAll, FILE_OPEN, FILE_NON_DIRECTORY_FILE);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    FILE_DISPOSITION_INFO disposition{TRUE};
    const bool removed = SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                                    sizeof disposition) != 0;
    CloseHandle(file);
    return removed;
}

bool RenameFile(const std::string& from, const std::string& to) {
    // Opened to be written through, as a move with write-through is. The new name is given
    // relative to its folder's open handle: the system reads no path for it. (Through
    // SetFileInformationByHandle, Wine would read a bare name against the working folder.)
    const win32::FolderEntry target(to);
    if (target.Folder() == nullptr) return false;
    const HANDLE file =
        win32::FolderEntry(from).Open(DELETE, kShareAll, FILE_OPEN, FILE_WRITE_THROUGH);
    if (file == INVALID_HANDLE_VALUE) return false;
    const ULONG nameBytes = static_cast<ULONG>(target.Name().size() * sizeof(wchar_t));
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFORMATION) + nameBytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFORMATION*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = target.Folder();
    rename->FileNameLength = nameBytes;
    std::memcpy(rename->FileName, target.Name().data(), nameBytes);
    IO_STATUS_BLOCK status{};
    const NTSTATUS renamed = NtSetInformationFile(
        file, &status, rename, static_cast<ULONG>(buffer.size()), FileRenameInformation);
    CloseHandle(file);
    return NT_SUCCESS(renamed);
}

bool FlushFolder(const std::string& folder) {
    // A folder opens only for backup semantics; flushing it writes out its entries. Some file
    // systems cannot flush a folder (FAT drivers, FUSE servers under Wine): there the renames are
    // written through and each file is flushed on its own, which is all the system offers. On a
    // drive that a copy run holds, a folder reached elsewhere is not flushed, and the step fails.
    const HANDLE handle = CreateFileW(platform::Widen(folder).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_ACCESS_DENIED;
    if (!win32::IsInHeldFolder(handle, folder)) {
        CloseHandle(handle);
        return false;
    }
    const bool flushed = FlushFileBuffers(handle) != 0;
    const DWORD error = GetLastError();
    CloseHandle(handle);
    return flushed || error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED ||
           error == ERROR_INVALID_PARAMETER || error == ERROR_ACCESS_DENIED ||
           error == ERROR_INVALID_HANDLE;
}

namespace {

// What the open file or folder `handle` is; closes it.
PathStatus StatusOf(HANDLE handle) {
    PathStatus status;
    status.exists = true;
    if (const auto facts = win32::FactsOf(handle)) {
        const DWORD attributes = facts->attributes;
        status.link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        status.regular = GetFileType(handle) == FILE_TYPE_DISK && !status.link &&
                         (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        status.size = facts->facts.size;
        status.folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        status.links = facts->links;
        status.writable = (attributes & FILE_ATTRIBUTE_READONLY) == 0;
        status.volume = facts->facts.identity.volume;
        status.file = facts->facts.identity.file;
        status.modified = facts->facts.modified;
        status.changed = facts->facts.changed;
    }
    // The room it holds on the medium: below its size for a sparse file.
    FILE_STANDARD_INFO standard{};
    status.allocated =
        GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard)
            ? static_cast<std::uint64_t>(standard.AllocationSize.QuadPart)
            : status.size;
    CloseHandle(handle);
    return status;
}

// What the file or folder at `path` is, opened for no access, only to ask; `flags` add
// FILE_FLAG_OPEN_REPARSE_POINT to look at a link itself rather than where it leads.
PathStatus StatusOf(const std::string& path, DWORD flags) {
    const HANDLE handle = CreateFileW(platform::Widen(path).c_str(), 0, kShareAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
    return handle == INVALID_HANDLE_VALUE ? PathStatus{} : StatusOf(handle);
}

// What the entry at `path` below a held package folder is, found beneath that folder and through
// no link; nothing when `path` lies below none.
std::optional<PathStatus> PackageEntryStatus(const std::string& path) {
    const auto entry = win32::OpenInHeldPackage(path, 0, kShareAll, 0);
    if (!entry) return std::nullopt;
    if (entry->handle != INVALID_HANDLE_VALUE) return StatusOf(entry->handle);
    PathStatus status;
    status.exists = status.link = entry->throughLink;
    return status;
}

}  // namespace

PathStatus QueryPath(const std::string& path) {
    if (const auto status = PackageEntryStatus(path)) return *status;
    // A link leads to its target, a device name to the device.
    return StatusOf(path, 0);
}

PathStatus QueryStickEntry(const std::string& path) {
    if (const auto status = PackageEntryStatus(path)) return *status;
    if (win32::HasReparsePointFolder(path)) {
        PathStatus status;
        status.exists = status.link = true;
        return status;
    }
    return StatusOf(path, FILE_FLAG_OPEN_REPARSE_POINT);
}

std::optional<VolumeStatus> QueryVolume(const std::string& root) {
    // The volume's own root: the system answers for a root folder only, and a target may be a
    // folder on the volume.
    std::wstring wideRoot(MAX_PATH + 1, L'\0');
    if (!GetVolumePathNameW(platform::Widen(root).c_str(), wideRoot.data(),
                            static_cast<DWORD>(wideRoot.size()))) {
        return std::nullopt;
    }
    wideRoot.resize(wideRoot.find(L'\0'));
    // Each answer the system cannot give leaves its check out rather than failing the run: some
    // file systems (FUSE servers under Wine, say) tell no size or no type.
    VolumeStatus status;
    ULARGE_INTEGER available{};
    ULARGE_INTEGER total{};
    if (GetDiskFreeSpaceExW(wideRoot.c_str(), &available, &total, nullptr) && total.QuadPart != 0) {
        status.freeBytes = available.QuadPart;
    }
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    if (GetDiskFreeSpaceW(wideRoot.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters,
                          &clusters)) {
        status.allocationUnit =
            std::max<std::uint64_t>(std::uint64_t{sectorsPerCluster} * bytesPerSector, 1);
    }
    wchar_t fileSystem[MAX_PATH + 1] = {};
    DWORD flags = 0;
    const bool described = GetVolumeInformationW(wideRoot.c_str(), nullptr, 0, nullptr, nullptr,
                                                 &flags, fileSystem, MAX_PATH + 1) != 0;
    status.largestFile =
        LargestFile(described && IsFatFileSystem(platform::Narrow(fileSystem), ""));
    status.readOnly = described && (flags & FILE_READ_ONLY_VOLUME) != 0;
    status.writable = !status.readOnly;
    return status;
}

}  // namespace platform
