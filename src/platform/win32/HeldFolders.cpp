#include "platform/win32/HeldFolders.h"

#include <vector>

#include "platform/Wide.h"
#include "platform/win32/PathNames.h"

namespace win32 {

namespace {

struct Held {
    std::string root;
    std::wstring volumeKey;
    HANDLE folder;
};

std::vector<Held> held;

const Held* HeldFolderOf(const std::string& path) {
    const std::wstring wide = platform::Widen(path);
    for (const Held& folder : held) {
        if (IsAtOrBelow(wide, platform::Widen(folder.root))) return &folder;
    }
    return nullptr;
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
    return LiesAtOrBelow(opened, folder->folder);
}

}  // namespace win32
