#include <windows.h>

#include "platform/AnsiText.h"
#include "platform/win32/Wide.h"

namespace platform {

std::string AnsiToUtf8(std::string_view text) {
    // The thread's ANSI code page, as the system converts 8-bit text for its wide functions.
    return win32::Narrow(win32::WidenFrom(CP_THREAD_ACP, text));
}

}  // namespace platform
