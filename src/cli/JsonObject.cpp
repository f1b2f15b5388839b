/*
 * Collects members as ready JSON text; the adders write key, then value, and return the object so
 * that calls can be chained.
 */
#include "cli/JsonObject.h"

#include "cli/ShownText.h"

namespace cli {

void JsonObject::Key(std::string_view key) {
    // Only the first member finds the text empty, so commas stand between members and never lead
    // or trail.
    if (!members_.empty()) members_ += ',';
    members_ += JsonString(key) + ':';
}

JsonObject& JsonObject::Text(std::string_view key, std::string_view value) {
    Key(key);
    members_ += JsonString(value);
    return *this;
}

JsonObject& JsonObject::Number(std::string_view key, std::uint64_t value) {
    Key(key);
    members_ += std::to_string(value);
    return *this;
}

JsonObject& JsonObject::Flag(std::string_view key, bool value) {
    Key(key);
    members_ += value ? "true" : "false";
    return *this;
}

}  // namespace cli
