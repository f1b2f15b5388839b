#include "cli/ShownText.h"

#include <cstdint>
#include <cstdio>

namespace cli {

namespace {

std::string Hex(const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The length of the valid UTF-8 sequence at the start of `text` and its code point; 0 when the
// first byte begins none (a stray continuation byte, an overlong or cut sequence, a surrogate).
std::size_t DecodeOne(std::string_view text, std::uint32_t& point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || length > text.size()) return 0;
    point = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        point = point << 6 | (byte(i) & 0x3Fu);
    }
    constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (point < kShortest[length] || point > 0x10FFFF || surrogate) return 0;
    return length;
}

// How one kind of shown text writes a code point, given with its UTF-8 bytes.
using PointEscape = void (*)(std::string& shown, std::uint32_t point, std::string_view bytes);

// Appends `text` to `shown` one code point at a time, each as `escapePoint` writes it; a byte that
// begins no valid UTF-8 sequence is written through `strayByteFormat`, and the walk goes on at the
// next byte.
void AppendEscaped(std::string& shown, std::string_view text, const char* strayByteFormat,
                   PointEscape escapePoint) {
    while (!text.empty()) {
        std::uint32_t point = 0;
        const std::size_t length = DecodeOne(text, point);
        if (length == 0) {
            shown += Hex(strayByteFormat, static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        escapePoint(shown, point, text.substr(0, length));
        text.remove_prefix(length);
    }
}

void AppendForTerminal(std::string& shown, std::uint32_t point, std::string_view bytes) {
    if (point == '\n') {
        shown += "\\n";
    } else if (point == '\r') {
        shown += "\\r";
    } else if (point == '\t') {
        shown += "\\t";
    } else if (point < 0x20 || point == 0x7F) {
        shown += Hex("\\x%02x", point);
    } else if (point >= 0x80 && point <= 0x9F) {
        shown += Hex("\\u%04x", point);
    } else {
        shown += bytes;
    }
}

void AppendForJson(std::string& json, std::uint32_t point, std::string_view bytes) {
    if (point == '"' || point == '\\') {
        json += '\\';
        json += static_cast<char>(point);
    } else if (point < 0x20 || (point >= 0x7F && point <= 0x9F)) {
        json += Hex("\\u%04x", point);
    } else {
        json += bytes;
    }
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    AppendEscaped(shown, text, "\\x%02x", AppendForTerminal);
    return shown;
}

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    // The stray byte's backslash is itself escaped: JSON has no \x escape.
    AppendEscaped(json, text, "\\\\x%02x", AppendForJson);
    return json + '"';
}

std::string OneLineMessage(std::string_view text) {
    std::string shown;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!shown.empty() && !line.empty()) shown += ' ';
        shown += EscapeControls(line);
        start = end + 1;
    }
    return shown;
}

}  // namespace cli
