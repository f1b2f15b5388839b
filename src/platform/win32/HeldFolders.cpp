#include "platform/win32/HeldFolders.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/Wide.h"

namespace win32 {

namespace {

struct Held {
    std::string root;
    std::wstring volumeKey;
    HANDLE folder;
};

std::vector<Held> held;

// Whether `path` is the folder `base` or lies below it, compared as the system compares names
// (letters in any case).
bool IsAtOrBelow(std::wstring path, std::wstring base) {
    if (!path.ends_with(L'\\')) path += L'\\';
    if (!base.ends_with(L'\\')) base += L'\\';
    return path.size() >= base.size() &&
           CompareStringOrdinal(path.c_str(), static_cast<int>(base.size()), base.c_str(),
                                static_cast<int>(base.size()), TRUE) == CSTR_EQUAL;
}

const Held* HeldFolderOf(const std::string& path) {
    const std::wstring wide = platform::Widen(path);
    for (const Held& folder : held) {
        if (IsAtOrBelow(wide, platform::Widen(folder.root))) return &folder;
    }
    return nullptr;
}

std::optional<DWORD> VolumeSerial(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information)) return std::nullopt;
    return information.dwVolumeSerialNumber;
}

// The path of an open file or folder as the system names it now, its volume named as `form` asks;
// empty when the system gives no such name.
std::wstring FinalPath(HANDLE handle, DWORD form) {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                             FILE_NAME_NORMALIZED | form);
    if (length >= path.size()) {
        path.resize(length + 1);
        length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                           FILE_NAME_NORMALIZED | form);
    }
    path.resize(length < path.size() ? length : 0);
    return path;
}

}  // namespace

HoldResult HoldFolder(const std::string& root, const std::wstring& volumeKey) {
    for (const Held& folder : held) {
        if (folder.volumeKey == volumeKey) return HoldResult::Busy;
    }
    // Without delete sharing: the held folder cannot be renamed or removed under the run.
    const HANDLE folder = CreateFileW(platform::Widen(root).c_str(),
                                      FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return HoldResult::Unreachable;
    held.push_back({root, volumeKey, folder});
    return HoldResult::Held;
}

void ReleaseFolder(const std::string& root) {
    for (auto folder = held.begin(); folder != held.end(); ++folder) {
        if (folder->root == root) {
            CloseHandle(folder->folder);
            held.erase(folder);
            return;
        }
    }
}

std::wstring HeldVolumePath(const std::string& root) {
    for (const Held& folder : held) {
        if (folder.root != root) continue;
        const std::wstring path = FinalPath(folder.folder, VOLUME_NAME_GUID);
        const auto end = path.find(L"}\\");
        return path.starts_with(L"\\\\?\\Volume{") && end != std::wstring::npos
                   ? path.substr(0, end + 2)
                   : std::wstring();
    }
    return {};
}

bool IsInHeldFolder(HANDLE opened, const std::string& path) {
    const Held* folder = HeldFolderOf(path);
    if (folder == nullptr) return true;
    // The held folder is asked now, not when it was taken: a name given by a drive letter follows
    // the letter (Wine names a folder by the drive it is reached through), and a folder above the
    // held one may have been renamed.
    const std::optional<DWORD> serial = VolumeSerial(opened);
    if (!serial || serial != VolumeSerial(folder->folder)) return false;
    // The volume's device name where the system gives one for both (Windows does for every local
    // volume), else its drive's: Wine names no device for a drive that it maps to a folder.
    for (const DWORD form : {VOLUME_NAME_NT, VOLUME_NAME_DOS}) {
        const std::wstring base = FinalPath(folder->folder, form);
        const std::wstring target = FinalPath(opened, form);
        if (!base.empty() && !target.empty()) return IsAtOrBelow(target, base);
    }
    return false;
}

}  // namespace win32
