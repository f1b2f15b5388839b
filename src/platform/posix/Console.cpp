#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/Console.h"

namespace platform {

bool IsLiveTerminal(std::FILE* stream) {
    return ::isatty(::fileno(stream)) != 0;
}

void WriteText(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

std::size_t TerminalColumns(std::FILE* stream) {
    winsize size{};
    // A failed query or a reported width of zero falls back to 80.
    if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

}  // namespace platform
