#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// Widths of valid UTF-8 text with its control characters escaped (as every name and message shown
// is), in the columns a terminal gives it: the wide characters of East Asian scripts and most
// emoji take two, combining marks and zero-width characters none, every other character one.
std::size_t ColumnsOf(std::string_view text);

// The text cut to `width` columns at its end; a wide character that would straddle the edge, and
// the marks that combine with a character left out, go with it.
std::string FitLine(std::string_view text, std::size_t width);
// The text in at most `width` columns, its middle given up for "…": its start and end stay, so
// that a stick's path keeps both its drive and its own folder.
std::string ShortenMiddle(std::string_view text, std::size_t width);
// As many of the text's first words as fit in `width` columns, followed by "…" when words were
// left out (a first word too long for the width is cut); empty when not even "…" fits.
std::string FirstWords(std::string_view text, std::size_t width);

}  // namespace cli
