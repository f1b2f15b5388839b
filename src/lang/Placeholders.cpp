/*
 * Builds a message from a pattern and its values by copying the pattern byte by byte and putting a
 * value in wherever a numbered placeholder has one.
 */
#include "lang/Placeholders.h"

namespace lang {

// Works on bytes, which suits UTF-8 patterns: the bytes of a multi-byte character are never equal
// to '%' or a digit. The result owns its characters, so the pattern and the values need to live
// only until the call returns.
std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> values) {
    std::string filled;
    // Only a first estimate; longer values make the string grow as they are appended.
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the last character there is nothing to look ahead to, and '\0' stands in because it
        // is no digit. A '%' at the very end is thus copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // '1' gives slot 0 and '9' gives slot 8. For a character below '1' the difference is
        // negative and wraps to a huge number, so slot means something only together with the
        // digit test in the condition below.
        const std::size_t slot = static_cast<std::size_t>(next - '1');
        // Only one digit is read: "%10" is the first value followed by "0". There is no escape for
        // a percent sign: in "%%1" the first '%' is copied and "%1" is still replaced. "%0" is
        // never a placeholder. With two values given, "%3" fails the size test and stays visible
        // in the result.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && slot < values.size()) {
            filled += values.begin()[slot];
            // Skips the digit too; otherwise the next turn would copy it behind the value, and "%1
            // left" with "2 min" would give "2 min1 left".
            ++i;
        } else {
            // Copies just the '%' of a placeholder without a value; its digit follows as an
            // ordinary character on the next turn.
            filled += pattern[i];
        }
    }
    return filled;
}

}  // namespace lang
