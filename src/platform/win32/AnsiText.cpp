#include <windows.h>

#include "platform/AnsiText.h"
#include "platform/win32/Wide.h"

namespace layer {

std::string AnsiToUtf8(std::string_view text) {
    if (text.empty()) return {};
    // The thread's ANSI code page, as the system converts 8-bit text for its wide functions.
    const int length = MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return win32::Narrow(wide);
}

}  // namespace layer
