#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace gio {

// What the system says about one mounted file system, gathered from GIO and sysfs.
struct MountDescription {
    std::string path;                         // where it is mounted
    std::string device;                       // its block device, such as /dev/sdb1; empty if none
    bool systemInternal = false;              // a mount of the system itself (/, /boot, /proc ...)
    std::optional<bool> driveMediaRemovable;  // the drive's removable-media bit, if GIO has a drive
    std::optional<bool> diskRemovable;        // the disk's `removable` attribute in sysfs, if any
};

// Whether Windows would call the mount's drive removable: media with the removable-media bit (USB
// flash drives, card readers). Internal and USB hard disks, optical drives and system mounts are
// not.
bool IsRemovableMount(const MountDescription& mount);

// The `removable` attribute of the disk that holds `device` (a disk or one of its partitions),
// read under `classBlock` (normally /sys/class/block); nullopt when sysfs does not know it.
std::optional<bool> ReadDiskRemovable(const std::filesystem::path& classBlock,
                                      const std::string& device);

// The vendor and model of the disk that holds `device`, as its `device/vendor` and `device/model`
// attributes under `classBlock` name them ("SanDisk Cruzer Blade"); empty when sysfs has neither.
std::string ReadDiskModel(const std::filesystem::path& classBlock, const std::string& device);

// The size in bytes of `device` itself (a partition, or a whole disk), as its `size` attribute
// under `classBlock` counts it in 512-byte sectors; 0 when sysfs does not know it.
std::uint64_t ReadDeviceSize(const std::filesystem::path& classBlock, const std::string& device);

}  // namespace gio
