#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What the system knows of the stick whose files are in a folder. On Linux from its own tables and
// services alone (the volume monitor, the device's attributes), never asking the stick's file
// system, which may hang; on Windows as the drive list asks for it (the volume's label, serial
// number and size) and from the storage driver. Each is empty (0) when not known.
struct KnownStick {
    std::string label;  // the file system's label
    std::string uuid;   // the file system's UUID, or its volume serial number
    std::string model;  // the device's vendor and model
    // Its size in bytes: on Linux of the partition (or disk) that holds it, on Windows of the file
    // system.
    std::uint64_t size = 0;
};

// The stick mounted at `folder` (a drive's root, such as a mount folder or E:\). A folder named
// as a drive, and any folder that is no stick's root, has none of these.
KnownStick KnownStickAt(const std::string& folder);

}  // namespace platform
