/*
 * Picks the last whole lines out of a text by walking back from line feed to line feed, then
 * reversing what it gathered.
 */
#include "platform/RecordFile.h"

#include <algorithm>

namespace platform {

std::vector<std::string> LastLines(std::string_view text, std::size_t count) {
    std::vector<std::string> lines;
    // Only what ends in a line feed is a whole line.
    std::size_t end = text.rfind('\n');
    while (end != std::string_view::npos && lines.size() < count) {
        // With `end` at 0, `end - 1` would wrap round and the search would begin again at the
        // text's end.
        const std::size_t previous = end == 0 ? std::string_view::npos : text.rfind('\n', end - 1);
        const std::size_t start = previous == std::string_view::npos ? 0 : previous + 1;
        std::string line(text.substr(start, end - start));
        if (line.ends_with('\r')) line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        if (previous == std::string_view::npos) break;
        end = previous;
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

}  // namespace platform
