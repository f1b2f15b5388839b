#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::posix {

// The text rules of the settings file, apart from the file: the reading and writing rules of the
// Windows profile functions for one integer key. A text with a zero byte (UTF-16 and other wide
// encodings) is neither read nor rewritten.

// The key's value in `text`; `defaultValue` when the section or the key is missing or the text is
// not readable.
int ProfileIntIn(std::string_view text, std::string_view section, std::string_view key,
                 int defaultValue);

// `text` with the key's value set, the key or its section added when missing, every other byte
// kept; nullopt when the text is not readable.
std::optional<std::string> WithProfileInt(std::string_view text, const std::string& section,
                                          const std::string& key, int value);

}  // namespace platform::posix
