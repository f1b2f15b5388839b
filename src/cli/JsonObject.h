#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

// One JSON object written on one line, its members in the order they are added.
class JsonObject {
public:
    JsonObject& Text(std::string_view key, std::string_view value);
    JsonObject& Number(std::string_view key, std::uint64_t value);
    JsonObject& Flag(std::string_view key, bool value);
    // The object, "{...}", without a line end.
    std::string Line() const { return "{" + members_ + "}"; }

private:
    void Key(std::string_view key);

    std::string members_;
};

}  // namespace cli
