// The program's string resources where its executable has no resource section (every system but
// Windows, where res/Quintrel.rc holds them): the layer's LoadResourceString answers from here.

#include <array>
#include <utility>

#include "platform/Resources.h"
#include "resources/ResourceIds.h"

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
