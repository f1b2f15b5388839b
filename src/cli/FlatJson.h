#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// The members of a JSON object whose values are strings, numbers, true, false or null, as one
// record line holds them: a string's value decoded to UTF-8, any other value as its text
// ("1536", "true"). Nullopt for anything else: a nested value, a broken or cut-off line.
std::optional<std::map<std::string, std::string>> ReadFlatJson(std::string_view text);

}  // namespace cli
