#include <windows.h>

#include "platform/DriveHold.h"

#include <cwctype>
#include <string>

#include "platform/Wide.h"
#include "platform/win32/HeldFolders.h"

namespace platform {

// The lock is a mutex named after the volume, in the namespace of the whole machine, so that runs
// in every session see it; the target folder is held open (win32/HeldFolders), and every step the
// run takes on it is checked against that open folder.
struct DriveHold::Handle {
    HANDLE mutex;
    std::string root;
};

namespace {

// The mount point of the volume that holds `root` (E:\, or the folder a volume is mounted on);
// empty when the system does not tell.
std::wstring MountPointOf(const std::wstring& root) {
    std::wstring mountPoint(MAX_PATH + 1, L'\0');
    if (!GetVolumePathNameW(root.c_str(), mountPoint.data(),
                            static_cast<DWORD>(mountPoint.size()))) {
        return {};
    }
    mountPoint.resize(mountPoint.find(L'\0'));
    return mountPoint;
}

// A name for the volume that holds `root`: its GUID where the system gives one (the same for every
// letter or folder it is mounted on), else its mount point (a network drive, a drive that Wine maps
// to a folder); empty when neither is known.
std::wstring VolumeKey(const std::wstring& root) {
    const std::wstring mountPoint = MountPointOf(root);
    if (mountPoint.empty()) return {};
    wchar_t volume[64] = {};
    if (GetVolumeNameForVolumeMountPointW(mountPoint.c_str(), volume, 64)) {
        // \\?\Volume{GUID}\ : the GUID, without the backslashes a kernel object name may not hold.
        const std::wstring name(volume);
        const auto open = name.find(L'{');
        const auto close = name.find(L'}');
        if (open != std::wstring::npos && close != std::wstring::npos && close > open)
            return name.substr(open, close - open + 1);
    }
    std::wstring key = L"path-";
    for (const wchar_t c : mountPoint) key += c == L'\\' ? L'/' : static_cast<wchar_t>(towupper(c));
    return key;
}

}  // namespace

DriveHold::~DriveHold() {
    if (handle_ == nullptr) return;
    win32::ReleaseFolder(handle_->root);
    ReleaseMutex(handle_->mutex);
    CloseHandle(handle_->mutex);
    delete handle_;
}

DriveHold::Outcome DriveHold::Take(const std::string& root) {
    if (handle_ != nullptr) return Outcome::Busy;
    const std::wstring wideRoot = platform::Widen(root);
    const std::wstring key = VolumeKey(wideRoot);
    if (key.empty()) return Outcome::Unreachable;
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Global\\Quintrel-drive-" + key).c_str());
    // A mutex made by another user's run is there, and not this user's to open.
    if (mutex == nullptr)
        return GetLastError() == ERROR_ACCESS_DENIED ? Outcome::Busy : Outcome::Unreachable;
    const DWORD waited = WaitForSingleObject(mutex, 0);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        CloseHandle(mutex);
        return Outcome::Busy;
    }
    // A second run of this process on the volume: the mutex, which its thread may own already,
    // does not tell.
    const win32::HoldResult held = win32::HoldFolder(root, key);
    if (held == win32::HoldResult::Held) {
        handle_ = new Handle{mutex, root};
        return Outcome::Held;
    }
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    return held == win32::HoldResult::Busy ? Outcome::Busy : Outcome::Unreachable;
}

std::optional<HeldDevice> DriveHold::Device() const {
    if (handle_ == nullptr) return std::nullopt;
    const std::wstring volume = win32::HeldVolumePath(handle_->root);
    const std::wstring mountPoint = MountPointOf(platform::Widen(handle_->root));
    if (volume.empty() || mountPoint.empty()) return std::nullopt;
    return HeldDevice{Narrow(volume), Narrow(mountPoint)};
}

}  // namespace platform
