#include "cli/TextColumns.h"

#include <algorithm>
#include <iterator>

namespace cli {

namespace {

constexpr std::string_view kEllipsis = "…";

struct Range {
    char32_t first, last;
};

// Characters a terminal draws two columns wide.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4},
    {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F64F},
    {0x1F680, 0x1F6FF}, {0x1F900, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
};

// Combining marks, joiners, direction marks and variation selectors: drawn on what stands before.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F},
    {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xE0100, 0xE01EF},
};

template <std::size_t N>
bool In(const Range (&ranges)[N], char32_t c) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// One character of the text: where it starts, how many bytes and columns it takes.
struct Character {
    std::size_t offset, length, columns;
};

Character CharacterAt(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    length = std::min(length, text.size() - offset);
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[offset + i]) & 0x3F);
    const std::size_t columns = In(kZeroWidth, c) ? 0 : In(kWide, c) ? 2 : 1;
    return {offset, length, columns};
}

// Bytes of the text's longest start that takes at most `width` columns, with the marks that
// combine with its last character.
std::size_t StartBytes(std::string_view text, std::size_t width) {
    std::size_t offset = 0, columns = 0;
    while (offset < text.size()) {
        const Character c = CharacterAt(text, offset);
        if (columns + c.columns > width) break;
        columns += c.columns;
        offset += c.length;
    }
    return offset;
}

// Where the text's longest end that takes at most `width` columns begins; it begins with a
// character of its own, not with a mark that combines with one left out.
std::size_t EndOffset(std::string_view text, std::size_t width) {
    const std::size_t columns = ColumnsOf(text);
    if (columns <= width) return 0;
    std::size_t offset = 0, dropped = 0;
    while (offset < text.size()) {
        const Character c = CharacterAt(text, offset);
        if (dropped >= columns - width && c.columns > 0) break;
        dropped += c.columns;
        offset += c.length;
    }
    return offset;
}

}  // namespace

std::size_t ColumnsOf(std::string_view text) {
    std::size_t columns = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const Character c = CharacterAt(text, offset);
        columns += c.columns;
        offset += c.length;
    }
    return columns;
}

std::string FitLine(std::string_view text, std::size_t width) {
    return std::string(text.substr(0, StartBytes(text, width)));
}

std::string ShortenMiddle(std::string_view text, std::size_t width) {
    if (ColumnsOf(text) <= width) return std::string(text);
    if (width == 0) return {};
    const std::size_t kept = width - 1;  // the ellipsis takes one column
    const std::size_t start = StartBytes(text, kept - kept / 2);
    const std::string_view rest = text.substr(start);
    // What the start left over of its share goes to the end.
    const std::size_t endWidth = kept - ColumnsOf(text.substr(0, start));
    return std::string(text.substr(0, start)) + std::string(kEllipsis) +
           std::string(rest.substr(EndOffset(rest, endWidth)));
}

std::string FirstWords(std::string_view text, std::size_t width) {
    if (ColumnsOf(text) <= width) return std::string(text);
    if (width == 0) return {};
    std::string_view start = text.substr(0, StartBytes(text, width - 1));
    // Cut after the last whole word, unless the first word alone is too long.
    if (const std::size_t space = start.find_last_of(' ');
        space != std::string_view::npos && text[start.size()] != ' ')
        start = start.substr(0, space);
    while (start.ends_with(' ')) start.remove_suffix(1);
    return std::string(start) + std::string(kEllipsis);
}

}  // namespace cli
