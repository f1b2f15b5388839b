#pragma once

#include <string>

namespace platform {

// Pushes what was written to the drive of `root` (such as "E:\") out to the medium, as far as the
// system allows; a best effort that reports nothing.
void FlushDrive(const std::string& root);

}  // namespace platform
