#include <windows.h>

#include "platform/AnsiText.h"
#include "platform/Wide.h"

namespace platform {

std::string AnsiToUtf8(std::string_view text) {
    // The thread's ANSI code page, as the system converts 8-bit text for its wide functions.
    return platform::Narrow(platform::WidenFrom(CP_THREAD_ACP, text));
}

}  // namespace platform
