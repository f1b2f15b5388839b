#pragma once

#include <optional>
#include <string_view>

#include "lang/LanguageTable.h"

namespace lang {

// A language id in decimal digits alone: `010` is 10, never octal; `0x3`, `+3`, `-1` or an id
// outside the tables is none.
std::optional<LanguageId> LanguageFromDecimal(std::string_view text);

// The language a command line names with `--language ID` or `--language=ID` (its first valid
// one), else `otherwise`: what the terminal speaks before, and whether or not, the command line
// is read whole.
LanguageId LanguageNamed(int argc, const char* const* argv, LanguageId otherwise);

}  // namespace lang
