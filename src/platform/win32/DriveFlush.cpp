#include <windows.h>

#include "platform/DriveFlush.h"
#include "platform/Wide.h"

namespace platform {

void FlushDrive(const std::string& root) {
    // The volume of the root ("\\.\E:"): flushing it pushes out every file written to it. Opening a
    // volume may need rights that the user lacks; then each file's own flush has to do.
    if (root.size() < 2 || root[1] != ':') return;
    const std::wstring volume = L"\\\\.\\" + platform::Widen(root.substr(0, 2));
    const HANDLE handle = CreateFileW(volume.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    FlushFileBuffers(handle);
    CloseHandle(handle);
}

}  // namespace platform
