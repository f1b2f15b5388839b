#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What the system says about the medium behind a drive letter, gathered by the platform.
struct DriveFacts {
    std::string folder;        // where its files are (a mount folder, or a folder named as a drive)
    bool namedFolder = false;  // a folder named as a drive rather than a mounted medium
    std::string label;         // the file system's label, or the desktop's name for the mount
    std::string model;         // the device's vendor and model
    std::uint64_t size = 0;    // the file system's size in bytes; 0 when unknown
};

// How the desktop tells the drive apart from others: a named folder by its folder; a medium by
// its label (or, without one, the device's model) and its size, such as "TORVIX, 7.5 GB"; a
// medium of which nothing is known by its folder. Empty when not even the folder is known.
std::string DescribeDrive(const DriveFacts& facts);

// A size as the desktop writes it, in decimal units with one decimal: "512 bytes", "7.5 GB".
std::string FormatDriveSize(std::uint64_t bytes);

}  // namespace platform
