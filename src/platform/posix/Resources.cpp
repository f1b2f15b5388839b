// The program's string resources on platforms without a resource section in the executable.

#include <array>
#include <utility>

#include "platform/ResourceIds.h"
#include "platform/Resources.h"

namespace platform {

namespace {

constexpr std::array<std::pair<unsigned, const char*>, 1> kStrings = {{
    {IDS_ABOUTBOX, "&About Ombry_Quintrel..."},
}};

}  // namespace

std::string LoadResourceString(unsigned id) {
    for (const auto& [candidate, text] : kStrings) {
        if (candidate == id) return text;
    }
    return {};
}

}  // namespace platform
