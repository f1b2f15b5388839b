#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace platform {

// Whether the stream is a terminal that takes the escape sequences that redraw lines in place.
bool IsLiveTerminal(std::FILE* stream);
// The terminal's width in characters.
std::size_t TerminalColumns(std::FILE* stream);
// Writes UTF-8 text to the stream: to a Windows console as the characters themselves, whatever
// its code page, elsewhere as the bytes they are.
void WriteText(std::FILE* stream, std::string_view text);
// Whether the user asked for no colour: the NO_COLOR environment variable is set, to any value.
bool NoColourAsked();

}  // namespace platform
