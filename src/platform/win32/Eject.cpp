// Ejecting a stick on Windows as Explorer's "Eject" does, without administrator rights: the volume
// the copy run held, found by its GUID and checked to be mounted still where it was held, is
// locked (no file of it open elsewhere), dismounted, released for removal and ejected.

#include <windows.h>
// After windows.h, which they need.
#include <winioctl.h>

#include <cwchar>
#include <string>
#include <vector>

#include "platform/Eject.h"
#include "platform/Wide.h"
#include "platform/win32/SystemText.h"

namespace platform {

namespace {

// Another program may hold a file of the stick for a moment (an indexer, a virus scanner).
constexpr int kLockAttempts = 10;
constexpr DWORD kLockPauseMs = 500;

bool Control(HANDLE volume, DWORD code, void* input = nullptr, DWORD inputSize = 0) {
    DWORD returned = 0;
    return DeviceIoControl(volume, code, input, inputSize, nullptr, 0, &returned, nullptr) != FALSE;
}

// The folders the volume is mounted on (E:\ and any folder of another volume), as the mount
// manager knows them; false when it knows no such volume.
bool MountPointsOf(const std::wstring& volume, std::vector<std::wstring>& points) {
    std::wstring names(MAX_PATH, L'\0');
    DWORD length = 0;
    while (!GetVolumePathNamesForVolumeNameW(volume.c_str(), names.data(),
                                             static_cast<DWORD>(names.size()), &length)) {
        if (GetLastError() != ERROR_MORE_DATA) return false;
        names.resize(length);
    }
    for (const wchar_t* name = names.c_str(); *name != L'\0'; name += wcslen(name) + 1)
        points.emplace_back(name);
    return true;
}

bool SameName(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

// A target on Windows is a drive root or a folder on it: the volume still mounted at the root it
// was held through is what the target leads to.
EjectOutcome EjectDrive(const HeldDevice& held, const std::string&) {
    EjectOutcome outcome = OutcomeFor(held);
    const std::wstring guidPath = Widen(held.device);
    std::vector<std::wstring> points;
    if (!guidPath.ends_with(L'\\') || !MountPointsOf(guidPath, points))
        return outcome.Refused(kEjectUnknownDevice);
    const std::wstring folder = Widen(held.folder);
    bool there = false;
    for (const std::wstring& point : points) there = there || SameName(point, folder);
    if (!there) return outcome.Refused(kEjectMoved);
    // The volume itself is the GUID path without its last backslash.
    const std::wstring device = guidPath.substr(0, guidPath.size() - 1);
    const HANDLE volume =
        CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (volume == INVALID_HANDLE_VALUE)
        return outcome.Refused(kEjectRefused, win32::SystemText(GetLastError()));
    bool locked = false;
    for (int attempt = 0; attempt < kLockAttempts && !locked; ++attempt) {
        locked = Control(volume, FSCTL_LOCK_VOLUME);
        if (!locked) Sleep(kLockPauseMs);
    }
    PREVENT_MEDIA_REMOVAL allow{FALSE};
    if (!locked || !Control(volume, FSCTL_DISMOUNT_VOLUME) ||
        !Control(volume, IOCTL_STORAGE_MEDIA_REMOVAL, &allow, sizeof allow)) {
        outcome.Refused(kEjectRefused, win32::SystemText(GetLastError()));
    } else {
        // Dismounted, it is safe to pull; a drive that cannot eject its medium stays so.
        Control(volume, IOCTL_STORAGE_EJECT_MEDIA);
        outcome.removable = true;
    }
    CloseHandle(volume);
    return outcome;
}

}  // namespace platform
