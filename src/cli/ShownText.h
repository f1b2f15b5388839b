#pragma once

#include <string>
#include <string_view>

namespace cli {

// Outside text (a name from a manifest, a folder, the environment) as a terminal may show it: every
// control character is written out, so that it can neither move the cursor, set a title nor start
// a line of its own. A line feed, carriage return and tab read `\n`, `\r`, `\t`; other C0
// characters and DEL `\xHH`; C1 characters (U+0080 to U+009F) `\u00HH`; a byte that is not part of
// valid UTF-8 `\xHH`. Everything else, backslashes included, stays as it is.
std::string EscapeControls(std::string_view text);

// The text as a JSON string, quotes included: `"` and `\` escaped, every control character (C0,
// DEL, C1) as \u00HH; a byte that is not part of valid UTF-8 as the six characters `\xHH`.
std::string JsonString(std::string_view text);

// A message of the program, whose own line breaks become one blank each, with every other
// control character escaped as above: one line, whatever names it holds.
std::string OneLineMessage(std::string_view text);

}  // namespace cli
