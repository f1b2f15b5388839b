#pragma once

#include <cstddef>
#include <cstdio>

namespace platform {

// Whether the stream is a terminal that takes the escape sequences that redraw lines in place.
bool IsLiveTerminal(std::FILE* stream);
// The terminal's width in characters.
std::size_t TerminalColumns(std::FILE* stream);

}  // namespace platform
