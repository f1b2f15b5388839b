#pragma once

#include <string>
#include <string_view>

namespace platform {

// Converts 8-bit text in the system's ANSI code page (as manifest names are written) to UTF-8.
std::string AnsiToUtf8(std::string_view text);

}  // namespace platform
