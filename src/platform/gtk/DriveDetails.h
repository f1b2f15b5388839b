#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gtk {

// What tells one drive's folder apart from another's in a list.
struct DriveDetails {
    std::string label;                  // the volume's name, or the folder's own name
    std::optional<std::uint64_t> size;  // the file system's size in bytes
};

DriveDetails DescribeDriveFolder(const std::string& folder);

}  // namespace gtk
