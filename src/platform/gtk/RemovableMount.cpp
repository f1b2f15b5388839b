/*
 * Decides whether a mount counts as a removable drive, and reads the kernel's removable flag for a
 * disk.
 */
#include "platform/gtk/RemovableMount.h"

#include <fstream>

namespace gtk {

namespace {

bool IsOpticalDevice(const std::string& device) {
    // Optical drives have names such as "sr0".
    return std::filesystem::path(device).filename().string().starts_with("sr");
}

}  // namespace

bool IsRemovableMount(const MountDescription& mount) {
    if (mount.path.empty() || mount.systemInternal || IsOpticalDevice(mount.device)) return false;
    // The drive's own answer wins, even when it is no; the disk's flag counts only without one,
    // and if both are unknown the mount is not removable.
    if (mount.driveMediaRemovable) return *mount.driveMediaRemovable;
    return mount.diskRemovable.value_or(false);
}

std::optional<bool> ReadDiskRemovable(const std::filesystem::path& classBlock,
                                      const std::string& device) {
    const std::string name = std::filesystem::path(device).filename().string();
    if (name.empty()) return std::nullopt;
    std::error_code error;
    // Resolving the link shows the real folder: "sdb1" leads to one inside that of "sdb", where
    // the attribute is read.
    std::filesystem::path disk = std::filesystem::canonical(classBlock / name, error);
    if (error) return std::nullopt;
    // A partition's attributes lie in a folder inside its disk's folder.
    if (std::filesystem::exists(disk / "partition", error)) disk = disk.parent_path();
    std::ifstream attribute(disk / "removable");
    int value = -1;
    // An unreadable or unexpected value counts as unknown, not as false.
    if (!(attribute >> value) || (value != 0 && value != 1)) return std::nullopt;
    return value == 1;
}

}  // namespace gtk
