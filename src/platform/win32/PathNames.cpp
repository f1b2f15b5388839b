#include "platform/win32/PathNames.h"

#include <initializer_list>
#include <optional>

#include "platform/Wide.h"

namespace win32 {

namespace {

std::optional<DWORD> VolumeSerial(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information)) return std::nullopt;
    return information.dwVolumeSerialNumber;
}

}  // namespace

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

std::wstring FullPath(const std::string& path) {
    const std::wstring wide = platform::Widen(path);
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return {};
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    full.resize(length < size ? length : 0);
    return full;
}

bool IsAtOrBelow(std::wstring path, std::wstring base) {
    if (!path.ends_with(L'\\')) path += L'\\';
    if (!base.ends_with(L'\\')) base += L'\\';
    return path.size() >= base.size() &&
           CompareStringOrdinal(path.c_str(), static_cast<int>(base.size()), base.c_str(),
                                static_cast<int>(base.size()), TRUE) == CSTR_EQUAL;
}

bool LiesAtOrBelow(HANDLE opened, HANDLE folder) {
    const std::optional<DWORD> serial = VolumeSerial(opened);
    if (!serial || serial != VolumeSerial(folder)) return false;
    // The volume's device name where the system gives one for both (Windows does for every local
    // volume), else its drive's: Wine names no device for a drive that it maps to a folder.
    for (const DWORD form : {VOLUME_NAME_NT, VOLUME_NAME_DOS}) {
        const std::wstring base = FinalPath(folder, form);
        const std::wstring target = FinalPath(opened, form);
        if (!base.empty() && !target.empty()) return IsAtOrBelow(target, base);
    }
    return false;
}

}  // namespace win32
