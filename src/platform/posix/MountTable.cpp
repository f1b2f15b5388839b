#include "platform/posix/MountTable.h"

#include <sstream>

namespace platform::posix {

// A line: id parent major:minor root mount-point options [optional fields...] - type source
// super-options.
std::optional<MountEntry> FindMount(std::string_view mountInfo, unsigned major, unsigned minor) {
    const std::string wanted = std::to_string(major) + ":" + std::to_string(minor);
    std::optional<MountEntry> found;
    std::istringstream lines{std::string(mountInfo)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string id, parent, device;
        fields >> id >> parent >> device;
        if (device != wanted) continue;
        std::string field;
        while (fields >> field && field != "-") {
        }
        MountEntry entry;
        if (field == "-" && fields >> entry.type >> entry.source) found = std::move(entry);
    }
    return found;
}

}  // namespace platform::posix
