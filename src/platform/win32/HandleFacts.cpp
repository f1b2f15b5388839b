/*
 * Asks the system about a file or folder through its open handle, so the answers hold for what was
 * opened even if its path has since come to lead elsewhere.
 */
#include "platform/win32/HandleFacts.h"

#include <cstdint>

namespace win32 {

std::optional<HandleFacts> FactsOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    FILE_BASIC_INFO times{};
    // Two queries, because the change time comes with FileBasicInfo alone; if either fails, no
    // partial facts are given.
    if (!GetFileInformationByHandle(handle, &information) ||
        !GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times)) {
        return std::nullopt;
    }
    const auto wide = [](DWORD high, DWORD low) {
        // Widened before the shift, as shifting a 32-bit value by 32 is undefined: high 1 and low
        // 5 give 4294967301.
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    return HandleFacts{information.dwFileAttributes,
                       information.nNumberOfLinks,
                       {{information.dwVolumeSerialNumber,
                         wide(information.nFileIndexHigh, information.nFileIndexLow)},
                        wide(information.nFileSizeHigh, information.nFileSizeLow),
                        times.LastWriteTime.QuadPart,
                        times.ChangeTime.QuadPart}};
}

// A handle that the system cannot describe counts as no plain folder.
bool IsPlainFolder(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    return GetFileInformationByHandle(handle, &information) &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

}  // namespace win32
