// Reports of the copy run: protocol lines for a parent program, or text for a person.

#include <unistd.h>

#include <cerrno>

#include "platform/SystemValues.h"
#include "platform/terminal/Protocol.h"
#include "platform/terminal/State.h"

namespace terminal {

namespace protocol = platform::copyprotocol;

void WriteLine(int fd, const std::string& line) {
    const std::string text = line + "\n";
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the reader went away; the run goes on without it
        written += static_cast<std::size_t>(n);
    }
}

State& GetState() {
    static State state;
    return state;
}

void SetReportMode(ReportMode mode) {
    GetState().mode = mode;
}

void SetPackageSizes(std::map<std::string, std::uint64_t> sizes) {
    GetState().meter.SetSizes(std::move(sizes));
}

void GuardDrive(char letter) {
    GetState().drive.Watch(letter);
}

int ShowMessage(std::string_view text, std::string_view caption, unsigned type) {
    if (GetState().mode == ReportMode::Lines) {
        WriteLine(STDOUT_FILENO, protocol::MessageLine(type, text));
    } else {
        WriteLine(STDERR_FILENO, caption.empty() ? std::string(text)
                                                 : std::string(caption) + ": " + std::string(text));
    }
    // Nobody is there to retry: Retry/Cancel is answered Cancel.
    return (type & MB_TYPEMASK) == MB_RETRYCANCEL ? IDCANCEL : IDOK;
}

void ReportEnd(long code) {
    if (GetState().mode == ReportMode::Lines) WriteLine(STDOUT_FILENO, protocol::EndLine(code));
}

}  // namespace terminal
