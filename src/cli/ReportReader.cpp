/*
 * Joins the arriving chunks of a copy process's output, cuts them at line feeds and passes each
 * line that parses to the callback, while an unfinished tail waits in pending_ for the next call.
 */
#include "cli/ReportReader.h"

namespace cli {

void ReportReader::Feed(const char* data, std::size_t size) {
    pending_.append(data, size);
    std::size_t start = 0;
    for (std::size_t end; (end = pending_.find('\n', start)) != std::string::npos;
         start = end + 1) {
        std::string_view line = std::string_view(pending_).substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);  // a text-mode stream on Windows
        // A line that parses to no event is dropped without a word. The callback runs while the
        // loop still reads pending_, so it must not call Feed on the same reader.
        if (const auto event = update::copyprotocol::ParseLine(line)) onEvent_(*event);
    }
    // Erasing once after the loop keeps `start` and the views into pending_ valid while lines are
    // cut. After "ab\ncd" the "cd" stays and is joined with the next chunk; with no line feed yet,
    // start is 0 and everything stays.
    pending_.erase(0, start);
}

}  // namespace cli
