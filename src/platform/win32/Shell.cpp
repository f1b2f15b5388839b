// Documents opened with the application the shell associates with them.

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/Shell.h"
#include "platform/Wide.h"
#include "platform/win32/Window.h"

namespace platform {

bool OpenDocument(Dialog& owner, const std::string& path) {
    const HINSTANCE result =
        ShellExecuteW(win32::WindowHandle(owner), L"open", platform::Widen(path).c_str(), nullptr,
                      nullptr, SW_SHOWNORMAL);
    // Values up to 32 are the shell's error codes.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace platform
