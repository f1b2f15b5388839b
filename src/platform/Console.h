#pragma once

#include <cstddef>
#include <cstdio>

namespace platform {

// Whether the stream is a terminal that takes the escape sequences that redraw lines in place.
bool IsLiveTerminal(std::FILE* stream);
// The terminal's width in characters.
std::size_t TerminalColumns(std::FILE* stream);
// Whether the user asked for no colour: the NO_COLOR environment variable is set, to any value.
bool NoColourAsked();

}  // namespace platform
