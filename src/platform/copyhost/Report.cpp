// Reports of the copy run: protocol lines for a parent program, or text for a person.

#include <cstdio>

#include "platform/CopyProtocol.h"
#include "platform/SystemValues.h"
#include "platform/copyhost/RunState.h"

namespace copyhost {

namespace protocol = platform::copyprotocol;

// A failed write (the reader went away) is ignored: the run goes on without it.
void WriteLine(std::FILE* stream, const std::string& line) {
    std::fputs((line + "\n").c_str(), stream);
    std::fflush(stream);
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

int ShowMessage(std::string_view text, std::string_view caption, unsigned type) {
    if (GetState().mode == ReportMode::Lines) {
        WriteLine(stdout, protocol::MessageLine(type, text));
    } else {
        WriteLine(stderr, caption.empty() ? std::string(text)
                                          : std::string(caption) + ": " + std::string(text));
    }
    // Nobody is there to retry: Retry/Cancel is answered Cancel.
    return (type & MB_TYPEMASK) == MB_RETRYCANCEL ? IDCANCEL : IDOK;
}

void ReportStickBusy() {
    if (GetState().mode == ReportMode::Lines) {
        WriteLine(stdout, protocol::BusyLine());
    } else {
        WriteLine(stderr, protocol::kStickBusyText);
    }
}

void ReportEnd(long code) {
    if (GetState().mode == ReportMode::Lines) WriteLine(stdout, protocol::EndLine(code));
}

}  // namespace copyhost
