#pragma once

#include <string>

namespace platform {

// Text of a string resource (UTF-8); empty when there is none with that id.
std::string LoadResourceString(unsigned id);

}  // namespace platform
