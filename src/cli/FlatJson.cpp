/*
 * Reads one flat JSON object in a single pass from left to right. ReadFlatJson drives a Reader
 * that holds the text and one position; its methods move that position forward and report failure
 * by an empty result or false, and the first failure drops the whole object, so no half-read
 * members get out. The result does not tell the string "true" from the bare word true.
 */
#include "cli/FlatJson.h"

#include <charconv>
#include <cstdint>

namespace cli {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\r' || text_[at_] == '\n'))
            ++at_;
    }
    // Moves past the character only when it matches, so a failed Take also serves as a test for
    // what comes next.
    bool Take(char wanted) {
        SkipBlanks();
        if (at_ >= text_.size() || text_[at_] != wanted) return false;
        ++at_;
        return true;
    }
    bool AtEnd() {
        SkipBlanks();
        return at_ == text_.size();
    }

    std::optional<std::string> String() {
        if (!Take('"')) return std::nullopt;
        std::string value;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return value;
            // Raw control characters must be escaped in JSON. The cast keeps UTF-8 bytes from 0x80
            // up, negative where char is signed, from being taken for them.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                value += c;
                continue;
            }
            // A backslash as the very last character has nothing to escape.
            if (at_ >= text_.size()) return std::nullopt;
            const char escaped = text_[at_++];
            switch (escaped) {
                case '"':
                case '\\':
                case '/':
                    value += escaped;
                    break;
                case 'b':
                    value += '\b';
                    break;
                case 'f':
                    value += '\f';
                    break;
                case 'n':
                    value += '\n';
                    break;
                case 'r':
                    value += '\r';
                    break;
                case 't':
                    value += '\t';
                    break;
                case 'u':
                    if (!CodePoint(value)) return std::nullopt;
                    break;
                default:
                    return std::nullopt;
            }
        }
        // The text ran out before the closing quote, as in a cut-off line.
        return std::nullopt;
    }

    // A number, true, false or null, as its text.
    std::optional<std::string> Word() {
        SkipBlanks();
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' && text_[at_] != ' ' &&
               text_[at_] != '\t')
            ++at_;
        const std::string_view word = text_.substr(start, at_ - start);
        if (word == "true" || word == "false" || word == "null") return std::string(word);
        // The number is parsed only as a check. The text itself is returned, so no digits are lost
        // to rounding.
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The parse has to reach the word's end: "12x" stops after 12 and is refused.
        if (word.empty() || error != std::errc{} || end != word.data() + word.size())
            return std::nullopt;
        return std::string(word);
    }

    bool NextIsString() {
        SkipBlanks();
        return at_ < text_.size() && text_[at_] == '"';
    }

private:
    std::optional<std::uint32_t> Hex4() {
        // at_ never passes the end of the text, so this subtraction cannot wrap around.
        if (text_.size() - at_ < 4) return std::nullopt;
        std::uint32_t value = 0;
        const auto [end, error] =
            std::from_chars(text_.data() + at_, text_.data() + at_ + 4, value, 16);
        // All four must be hex digits: "12G4" stops after two and fails.
        if (error != std::errc{} || end != text_.data() + at_ + 4) return std::nullopt;
        at_ += 4;
        return value;
    }

    // The code point of \uXXXX (and a low surrogate's \uXXXX after a high one), in UTF-8.
    bool CodePoint(std::string& out) {
        auto unit = Hex4();
        if (!unit) return false;
        std::uint32_t code = *unit;
        if (code >= 0xD800 && code < 0xDC00) {
            if (text_.substr(at_, 2) != "\\u") return false;
            at_ += 2;
            const auto low = Hex4();
            if (!low || *low < 0xDC00 || *low >= 0xE000) return false;
            // Each surrogate carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
        } else if (code >= 0xDC00 && code < 0xE000) {
            // A low surrogate without a high one before it stands for no character.
            return false;
        }
        // The size of the code point sets the number of bytes, one to four: 0xE9 takes two, 0xC0 |
        // 3 and 0x80 | 0x29, which is C3 A9.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<std::map<std::string, std::string>> ReadFlatJson(std::string_view text) {
    Reader reader(text);
    std::map<std::string, std::string> members;
    if (!reader.Take('{')) return std::nullopt;
    // An empty object gives an empty map, which is not the same as nullopt.
    if (!reader.Take('}')) {
        do {
            auto key = reader.String();
            if (!key || !reader.Take(':')) return std::nullopt;
            // A nested object or array lands in Word, which refuses it because it is neither a
            // number nor one of the three words.
            auto value = reader.NextIsString() ? reader.String() : reader.Word();
            if (!value) return std::nullopt;
            // When a key comes twice, the later value replaces the earlier one.
            members[std::move(*key)] = std::move(*value);
        } while (reader.Take(','));
        if (!reader.Take('}')) return std::nullopt;
    }
    // Only blanks may follow the closing brace, so two objects on one line are refused.
    if (!reader.AtEnd()) return std::nullopt;
    return members;
}

}  // namespace cli
