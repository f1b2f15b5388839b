#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Bit i set for each existing drive letter A + i.
std::uint32_t LogicalDriveMask();
// DRIVE_REMOVABLE, DRIVE_NO_ROOT_DIR, ... for a root such as "E:\".
unsigned DriveTypeOf(const std::string& root);
// 0 when the file system can report the attributes of the 8-bit path, -1 otherwise (no such
// drive, no medium, device not ready): the existence test of the C runtime's _access(path, 0).
int AccessPath(const char* path);
// What the desktop calls the drive of the letter, to tell it apart from other drives: "TORVIX,
// 7.5 GB", or the folder that a folder drive stands for. Empty where the system names drives by
// their letter alone (Windows), and for a letter without a drive.
std::string DriveDescription(char letter);

}  // namespace platform
