// The drives of the headless platform: the letters that tests set, each standing for a folder.

#include <unistd.h>

#include <cctype>

#include "platform/DriveMap.h"
#include "platform/Drives.h"
#include "platform/headless/TestState.h"

namespace platform {

// Sets one bit per drive, counted from A in bit 0: drives A and C give 1 + 4 = 5. The letters in
// the test state have to be capitals, as the shift is taken from 'A'.
std::uint32_t LogicalDriveMask() {
    std::uint32_t mask = 0;
    for (const auto& entry : headless::GetState().drives) mask |= 1u << (entry.first - 'A');
    return mask;
}

// Only the first two characters count, and the letter may be in either case, so "c:" and "C:\\"
// find the same drive.
unsigned DriveTypeOf(const std::string& root) {
    if (root.size() < 2 || root[1] != ':') return DRIVE_NO_ROOT_DIR;
    const auto& drives = headless::GetState().drives;
    const auto found =
        drives.find(static_cast<char>(std::toupper(static_cast<unsigned char>(root[0]))));
    return found == drives.end() ? DRIVE_NO_ROOT_DIR : found->second.type;
}

// Returns 0 or -1 as access does. A drive that is unset or marked inaccessible fails before the
// disk is consulted, even if its folder exists.
int AccessPath(const char* path) {
    const std::string_view text(path);
    if (text.size() >= 2 && text[1] == ':') {
        const auto& drives = headless::GetState().drives;
        const auto found =
            drives.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
        if (found == drives.end() || !found->second.accessible) return -1;
    }
    const auto native = DriveMap::Instance().NativePath(text);
    return native && ::access(native->c_str(), F_OK) == 0 ? 0 : -1;
}

std::string DriveDescription(char letter) {
    const auto& descriptions = headless::GetState().driveDescriptions;
    const auto found =
        descriptions.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    return found != descriptions.end() ? found->second : std::string();
}

}  // namespace platform
