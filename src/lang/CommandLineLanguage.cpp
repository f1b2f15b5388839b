/*
 * Reads a language id from a command line before that line is parsed as a whole, so that even an
 * error in it can be told in the language asked for. LanguageNamed looks through the words for
 * either form of the option, and LanguageFromDecimal decides whether a value counts; a value that
 * does not is passed over without an error.
 */
#include "lang/CommandLineLanguage.h"

#include <charconv>

namespace lang {

// Accepts the text only if the digits take all of it and give a known id. "10" gives 10, while
// "3x" and "0x3" stop at the x, short of the end, and give none.
std::optional<LanguageId> LanguageFromDecimal(std::string_view text) {
    LanguageId language = 0;
    const char* end = text.data() + text.size();
    // The conversion takes no leading blank or plus sign and, with base 10 given, reads leading
    // zeros as plain digits. A number too large for the type comes back as an error, not as a
    // wrapped value.
    const auto [stop, error] = std::from_chars(text.data(), end, language, 10);
    // The empty test must come first, as text[0] is read right after it. The test for a minus sign
    // also turns away "-0", which a signed type would read as the valid id 0.
    if (text.empty() || text[0] == '-' || error != std::errc{} || stop != end ||
        !IsLanguage(language))
        return std::nullopt;
    return language;
}

// Returns at the first valid value, so in "--language x --language=3" the x is passed over and 3
// is taken. With no valid one the caller's `otherwise` comes back unchanged.
LanguageId LanguageNamed(int argc, const char* const* argv, LanguageId otherwise) {
    constexpr std::string_view kOption = "--language", kJoined = "--language=";
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        std::optional<LanguageId> named;
        // The value's word is only looked at, not skipped: in "--language --language=4" the second
        // word is no number here, but the next turn reads it as an option and finds 4. The bound
        // keeps a last word "--language" from reading past the arguments.
        if (word == kOption && i + 1 < argc) named = LanguageFromDecimal(argv[i + 1]);
        // The two forms exclude each other, since the bare option lacks the equals sign, so this
        // line cannot overwrite a value found just above.
        if (word.starts_with(kJoined)) named = LanguageFromDecimal(word.substr(kJoined.size()));
        if (named) return *named;
    }
    return otherwise;
}

}  // namespace lang
