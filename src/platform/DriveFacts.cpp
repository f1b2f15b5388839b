/*
 * Turns what is known of a drive into a short description, falling back from label to model to
 * size to folder, with sizes in decimal units.
 */
#include "platform/DriveFacts.h"

#include <array>
#include <cstdio>

namespace platform {

std::string FormatDriveSize(std::uint64_t bytes) {
    if (bytes < 1000) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    static constexpr std::array<const char*, 6> kUnits = {"kB", "MB", "GB", "TB", "PB", "EB"};
    double value = static_cast<double>(bytes) / 1000.0;
    std::size_t unit = 0;
    // The next unit as soon as the rounded figure would read 1000.0.
    while (value >= 999.95 && unit + 1 < kUnits.size()) {
        // 999,950 bytes is 999.95 kB, which would print as 1000.0 kB, so it becomes 1.0 MB;
        // 7,500,000,000 bytes takes two passes to 7.5 GB.
        value /= 1000.0;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
    return text;
}

std::string DescribeDrive(const DriveFacts& facts) {
    if (facts.namedFolder) return facts.folder;
    const std::string& name = !facts.label.empty() ? facts.label : facts.model;
    const std::string size = facts.size != 0 ? FormatDriveSize(facts.size) : std::string();
    if (name.empty() && size.empty()) return facts.folder;
    if (name.empty()) return size;
    if (size.empty()) return name;
    return name + ", " + size;
}

}  // namespace platform
