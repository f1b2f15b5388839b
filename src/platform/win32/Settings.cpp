// The settings file on Windows: the system's profile functions, behind two guards of the
// program's own. The profile functions promise nothing about other programs reading or writing
// the same file at the same moment, nor about what they do with a file that is not a plain text
// file; so a named mutex makes every reader and writer of the program's settings files take
// turns, and only a plain disk file of at most 1 MiB (or no file yet) is handed to them.

#include <windows.h>

#include "platform/Settings.h"
#include "platform/Wide.h"

namespace platform {

namespace {

constexpr ULONGLONG kMaxSettingsSize = 1 << 20;
constexpr DWORD kLockWaitMs = 2000;

// Held while the settings file is read or written. The wait for it is bounded, so that a program
// stuck while holding it never keeps another from ending; without it the file is left alone.
class SettingsLock {
public:
    SettingsLock() : mutex_(CreateMutexW(nullptr, FALSE, L"Local\\Quintrel.settings")) {
        if (mutex_ == nullptr) return;
        const DWORD waited = WaitForSingleObject(mutex_, kLockWaitMs);
        owned_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    ~SettingsLock() {
        if (owned_) ReleaseMutex(mutex_);
        if (mutex_ != nullptr) CloseHandle(mutex_);
    }
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    bool Owned() const { return owned_; }

private:
    HANDLE mutex_;
    bool owned_ = false;
};

// Whether the file at `path` may be read or written: it does not exist yet, or it is a plain file
// on a disk (no device, pipe or folder) of at most kMaxSettingsSize bytes.
bool IsUsable(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool usable =
        GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
        ((static_cast<ULONGLONG>(information.nFileSizeHigh) << 32) | information.nFileSizeLow) <=
            kMaxSettingsSize;
    CloseHandle(file);
    return usable;
}

}  // namespace

int ReadProfileInt(const std::string& path, const std::string& section, const std::string& key,
                   int defaultValue) {
    const std::wstring file = platform::Widen(path);
    const SettingsLock lock;
    if (path.empty() || !lock.Owned() || !IsUsable(file)) return defaultValue;
    return static_cast<int>(GetPrivateProfileIntW(platform::Widen(section).c_str(),
                                                  platform::Widen(key).c_str(), defaultValue,
                                                  file.c_str()));
}

bool WriteProfileInt(const std::string& path, const std::string& section, const std::string& key,
                     int value) {
    const std::wstring file = platform::Widen(path);
    const SettingsLock lock;
    if (path.empty() || !lock.Owned() || !IsUsable(file)) return false;
    return WritePrivateProfileStringW(platform::Widen(section).c_str(),
                                      platform::Widen(key).c_str(), std::to_wstring(value).c_str(),
                                      file.c_str()) != 0;
}

}  // namespace platform
