#pragma once

#include <string>

namespace platform {

// "E:\" for the letter E.
std::string DriveRootOf(char letter);
// Whether the drive of the root can report the attributes of its root folder: false for a drive
// without a medium or one that is not ready.
bool IsRootAccessible(const std::string& root);

}  // namespace platform
