#include <io.h>
#include <windows.h>

#include "platform/Console.h"
#include "platform/Wide.h"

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

// A console shows the characters written to it as UTF-16; the C runtime's bytes would pass through
// the console's code page. Whatever the runtime holds of the stream goes first.
void WriteText(std::FILE* stream, std::string_view text) {
    DWORD mode = 0;
    const HANDLE console = ConsoleOf(stream);
    if (!GetConsoleMode(console, &mode)) {
        std::fwrite(text.data(), 1, text.size(), stream);
        return;
    }
    std::fflush(stream);
    const std::wstring wide = Widen(text);
    DWORD written = 0;
    WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

std::size_t TerminalColumns(std::FILE* stream) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(ConsoleOf(stream), &info))
        return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
    return 80;
}

}  // namespace platform
