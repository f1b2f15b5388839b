#include <io.h>
#include <windows.h>

#include "platform/Console.h"

namespace platform {

namespace {

HANDLE ConsoleOf(std::FILE* stream) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

}  // namespace

// A console takes the escape sequences once it is asked to (Windows 10 and later).
bool IsLiveTerminal(std::FILE* stream) {
    DWORD mode = 0;
    const HANDLE console = ConsoleOf(stream);
    if (!GetConsoleMode(console, &mode)) return false;
    return SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != FALSE;
}

std::size_t TerminalColumns(std::FILE* stream) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(ConsoleOf(stream), &info))
        return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
    return 80;
}

}  // namespace platform
