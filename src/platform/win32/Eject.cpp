// Ejecting a stick on Windows as Explorer's "Eject" does, without administrator rights: the volume
// is locked (no file of it open elsewhere), dismounted, released for removal and ejected.

#include <windows.h>
// After windows.h, which they need.
#include <winioctl.h>

#include <cctype>
#include <string>

#include "platform/Eject.h"
#include "platform/Wide.h"

namespace platform {

namespace {

// Another program may hold a file of the stick for a moment (an indexer, a virus scanner).
constexpr int kLockAttempts = 10;
constexpr DWORD kLockPauseMs = 500;

std::string SystemText(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text != nullptr ? text : L"", length);
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' ||
                                message.back() == L' ' || message.back() == L'.'))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(code) : Narrow(message);
}

bool Control(HANDLE volume, DWORD code, void* input = nullptr, DWORD inputSize = 0) {
    DWORD returned = 0;
    return DeviceIoControl(volume, code, input, inputSize, nullptr, 0, &returned, nullptr) != FALSE;
}

}  // namespace

EjectOutcome EjectDrive(const std::string& root) {
    if (root.size() < 2 || root[1] != ':' || !std::isalpha(static_cast<unsigned char>(root[0])))
        return {false, root + " is not a drive's root"};
    const std::wstring device = L"\\\\.\\" + Widen(root.substr(0, 2));
    const HANDLE volume =
        CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (volume == INVALID_HANDLE_VALUE) return {false, SystemText(GetLastError())};
    bool locked = false;
    for (int attempt = 0; attempt < kLockAttempts && !locked; ++attempt) {
        locked = Control(volume, FSCTL_LOCK_VOLUME);
        if (!locked) Sleep(kLockPauseMs);
    }
    EjectOutcome outcome;
    PREVENT_MEDIA_REMOVAL allow{FALSE};
    if (!locked || !Control(volume, FSCTL_DISMOUNT_VOLUME) ||
        !Control(volume, IOCTL_STORAGE_MEDIA_REMOVAL, &allow, sizeof allow)) {
        outcome.problem = SystemText(GetLastError());
    } else {
        // Dismounted, it is safe to pull; a drive that cannot eject its medium stays so.
        Control(volume, IOCTL_STORAGE_EJECT_MEDIA);
        outcome.removable = true;
    }
    CloseHandle(volume);
    return outcome;
}

}  // namespace platform
