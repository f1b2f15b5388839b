#include "platform/posix/SettingsText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace platform::posix {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// One line of the file: where its text begins and ends (line end excluded) and where the next
// line begins.
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

std::optional<Line> LineAt(std::string_view text, std::size_t begin) {
    if (begin >= text.size()) return std::nullopt;
    const auto feed = text.find('\n', begin);
    const std::size_t next = feed == std::string_view::npos ? text.size() : feed + 1;
    std::size_t end = feed == std::string_view::npos ? text.size() : feed;
    if (end > begin && text[end - 1] == '\r') --end;
    return Line{begin, end, next};
}

// The section name of a header line "[name]", if the line is one.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trimmed(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trimmed(line.substr(1, close - 1));
}

// Where the key and its section stand in the text, as far as they exist.
struct KeyPlace {
    bool sectionFound = false;
    std::size_t sectionContentEnd = 0;      // after the section's last non-blank line
    std::optional<std::size_t> valueBegin;  // just after the key line's '='
    std::size_t valueEnd = 0;
};

KeyPlace FindKey(std::string_view text, std::string_view section, std::string_view key) {
    KeyPlace place;
    bool inSection = false;
    std::size_t begin = text.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
    for (auto line = LineAt(text, begin); line; line = LineAt(text, line->next)) {
        const std::string_view content = text.substr(line->begin, line->end - line->begin);
        if (const auto name = SectionName(content)) {
            if (place.sectionFound) break;  // only the first section of that name counts
            inSection = SameName(*name, section);
            place.sectionFound = inSection;
            if (inSection) place.sectionContentEnd = line->next;
            continue;
        }
        if (!inSection) continue;
        if (!Trimmed(content).empty()) place.sectionContentEnd = line->next;
        const auto equals = content.find('=');
        if (equals != std::string_view::npos && SameName(Trimmed(content.substr(0, equals)), key)) {
            place.valueBegin = line->begin + equals + 1;
            place.valueEnd = line->end;
            return place;
        }
    }
    return place;
}

// UTF-16 and other wide encodings hold zero bytes; such a file is neither read nor rewritten.
bool IsReadableText(std::string_view text) {
    return text.find('\0') == std::string_view::npos;
}

// Leading decimal digits after an optional sign, wrapping round as the profile functions do;
// 0 when there are none.
int LeadingNumber(std::string_view value) {
    value = Trimmed(value);
    bool negative = false;
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    std::uint32_t number = 0;
    for (char c : value) {
        if (c < '0' || c > '9') break;
        number = number * 10u + static_cast<std::uint32_t>(c - '0');
    }
    if (negative) number = 0u - number;
    return static_cast<int>(number);
}

std::string_view LineEndOf(std::string_view text) {
    const auto feed = text.find('\n');
    return feed != std::string_view::npos && feed > 0 && text[feed - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

int ProfileIntIn(std::string_view text, std::string_view section, std::string_view key,
                 int defaultValue) {
    if (!IsReadableText(text)) return defaultValue;
    const KeyPlace place = FindKey(text, section, key);
    if (!place.valueBegin) return defaultValue;
    return LeadingNumber(text.substr(*place.valueBegin, place.valueEnd - *place.valueBegin));
}

std::optional<std::string> WithProfileInt(std::string_view before, const std::string& section,
                                          const std::string& key, int value) {
    if (!IsReadableText(before)) return std::nullopt;
    const std::string number = std::to_string(value);
    const std::string_view lineEnd = LineEndOf(before);
    const KeyPlace place = FindKey(before, section, key);
    std::string after(before);
    if (place.valueBegin) {
        after.replace(*place.valueBegin, place.valueEnd - *place.valueBegin, number);
    } else {
        const std::string keyLine = key + "=" + number + std::string(lineEnd);
        if (place.sectionFound) {
            const std::size_t at = place.sectionContentEnd;
            // A last line without a line end gets one before the new key line.
            const std::string prefix =
                at > 0 && after[at - 1] != '\n' ? std::string(lineEnd) : std::string();
            after.insert(at, prefix + keyLine);
        } else {
            if (!after.empty() && after.back() != '\n') after += lineEnd;
            after += "[" + section + "]" + std::string(lineEnd) + keyLine;
        }
    }
    return after;
}

}  // namespace platform::posix
