// Reports of the copy run: protocol lines for a parent program, or text for a person.

#include "ChildOutput.h"

#include <cstdio>

#include "cli/ShownText.h"
#include "platform/SystemValues.h"
#include "update/CopyProtocol.h"

namespace child {

namespace protocol = update::copyprotocol;

namespace {

ReportMode reportMode = ReportMode::Text;

// A failed write (the reader went away) is ignored: the run goes on without it.
void WriteLine(std::FILE* stream, const std::string& line) {
    std::fputs((line + "\n").c_str(), stream);
    std::fflush(stream);
}

}  // namespace

void SetReportMode(ReportMode mode) {
    reportMode = mode;
}

void ReportLine(const std::string& line) {
    if (reportMode == ReportMode::Lines) WriteLine(stdout, line);
}

int ShowMessage(std::string_view text, std::string_view caption, unsigned type) {
    if (reportMode == ReportMode::Lines) {
        WriteLine(stdout, protocol::MessageLine(type, text));
    } else {
        const std::string shown = cli::OneLineMessage(text);
        WriteLine(stderr, caption.empty() ? shown : std::string(caption) + ": " + shown);
    }
    // Nobody is there to retry: Retry/Cancel is answered Cancel.
    return (type & MB_TYPEMASK) == MB_RETRYCANCEL ? IDCANCEL : IDOK;
}

void ReportDetail(const std::string& text) {
    if (reportMode == ReportMode::Lines) {
        WriteLine(stdout, protocol::DetailLine(text));
    } else {
        WriteLine(stderr, cli::OneLineMessage(text));
    }
}

void ReportEnd(long code) {
    if (reportMode == ReportMode::Lines) WriteLine(stdout, protocol::EndLine(code));
}

}  // namespace child
