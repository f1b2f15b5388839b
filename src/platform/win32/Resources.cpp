// The program's string resources, from its resource section.

#include <windows.h>

#include "platform/Resources.h"
#include "platform/Wide.h"
#include "platform/win32/Window.h"

namespace platform {

std::string LoadResourceString(unsigned id) {
    const wchar_t* text = nullptr;
    // With a zero buffer size the system hands out a pointer into the resource itself.
    const int length =
        LoadStringW(win32::ProgramInstance(), id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr) return {};
    return platform::Narrow(std::wstring_view(text, static_cast<std::size_t>(length)));
}

}  // namespace platform
