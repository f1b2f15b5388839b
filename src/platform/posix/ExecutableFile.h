#pragma once

#include <string>

namespace platform::posix {

// The file of the running program as the kernel names it (/proc/self/exe: absolute, links
// resolved); empty when it cannot be read.
std::string ExecutableFile();

}  // namespace platform::posix
