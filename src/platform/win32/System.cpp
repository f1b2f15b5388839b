// The system services of the Windows platform: the message queue, the busy cursor, the shell, the
// icon, the executable's path and its string resources.

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/AppPath.h"
#include "platform/Icon.h"
#include "platform/MessageQueue.h"
#include "platform/ResourceIds.h"
#include "platform/Resources.h"
#include "platform/Shell.h"
#include "platform/WaitCursor.h"
#include "platform/win32/Wide.h"
#include "platform/win32/Window.h"

namespace platform {

bool DispatchOneWaitingMessage() {
    MSG message{};
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    if (message.message == WM_QUIT) {
        // Leave it for the modal loop that ends on it.
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void ShowBusyCursor(bool busy) {
    SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

bool OpenDocument(Dialog& owner, const std::string& path) {
    const HINSTANCE result =
        ShellExecuteW(win32::WindowHandle(owner), L"open", win32::Widen(path).c_str(), nullptr,
                      nullptr, SW_SHOWNORMAL);
    // Values up to 32 are the shell's error codes.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

IconHandle LoadApplicationIcon() {
    static const HICON icon = LoadIconW(win32::ProgramInstance(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    return icon;
}

std::string ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A path that filled the buffer may have been cut: try again with a larger one.
        if (length < path.size()) {
            path.resize(length);
            return win32::Narrow(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string LoadResourceString(unsigned id) {
    const wchar_t* text = nullptr;
    // With a zero buffer size the system hands out a pointer into the resource itself.
    const int length =
        LoadStringW(win32::ProgramInstance(), id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr) return {};
    return win32::Narrow(std::wstring_view(text, static_cast<std::size_t>(length)));
}

}  // namespace platform
