#pragma once

#include <string>

namespace cli {

// A line of the live block, and how it reads at a glance where the terminal shows colour.
struct LiveRow {
    enum class Tone { Plain, Good, Bad };
    std::string text;
    Tone tone = Tone::Plain;
    bool operator==(const LiveRow&) const = default;
};

}  // namespace cli
