/*
 * Reduces a listed name to a key, so that two spellings can be compared as plain strings. The name
 * is cut at its separators and each component trimmed; what is left is decoded to code points,
 * folded one at a time and written back as UTF-8.
 */
#include "update/StickName.h"

#include <cstddef>

#include "update/Manifest.h"

namespace update {

namespace {

// The next code point of UTF-8 text; a byte that starts no valid sequence stands for itself, so
// that any text gets a key.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || at + length > text.size()) {
        ++at;
        return lead;
    }
    // Keeps the payload bits of the lead byte: for 0xC3 0xA9 the mask is 0x1F, c starts as 3, and
    // the second byte makes it 0xE9.
    char32_t c = lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            // Steps over the lead alone, so that the byte that broke the sequence is decoded
            // afresh by the next call.
            ++at;
            return lead;
        }
        c = (c << 6) | (next & 0x3F);
    }
    at += length;
    return c;
}

char32_t FoldCase(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    // Latin-1 capitals, the multiplication sign excepted.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // Capitals whose small letters do not lie 0x20 further on, so the sums above cannot reach
    // them.
    switch (c) {
        case 0x0152:
            return 0x0153;  // OE ligature
        case 0x0160:
            return 0x0161;  // S with caron
        case 0x017D:
            return 0x017E;  // Z with caron
        case 0x0178:
            return 0x00FF;  // Y with diaeresis
        default:
            return c;
    }
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (c & 0x3F));
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

std::string StickNameKey(std::string_view name) {
    std::string key;
    std::size_t start = 0;
    while (start < name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) ++end;
        std::string_view component = name.substr(start, end - start);
        // A component of dots and blanks alone gives npos and adds nothing: `sub/./A.BIN. `
        // becomes `sub\a.bin`.
        const auto last = component.find_last_not_of(". ");
        component =
            last == std::string_view::npos ? std::string_view() : component.substr(0, last + 1);
        if (!component.empty()) {
            // Put only between components that are kept, so leading, doubled and trailing
            // separators leave no trace in the key.
            if (!key.empty()) key += '\\';
            for (std::size_t at = 0; at < component.size();)
                AppendUtf8(key, FoldCase(NextCodePoint(component, at)));
        }
        start = end + 1;
    }
    return key;
}

bool LandsOnManifest(std::string_view name) {
    return StickNameKey(name) == StickNameKey(kManifestName);
}

}  // namespace update
