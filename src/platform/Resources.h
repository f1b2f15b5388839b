#pragma once

#include <string>

namespace platform {

// Text of a string resource (UTF-8); empty when there is none with that id. On Windows from the
// executable's resource section; elsewhere from the program's own string table, which stands in
// for one (resources/StringTable.cpp).
std::string LoadResourceString(unsigned id);

}  // namespace platform
