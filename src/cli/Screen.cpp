/*
 * Writes lasting lines and, on a live terminal, keeps a block of rows below them by erasing and
 * redrawing it. Both Print and ShowLive go through EraseBlock and then DrawBlock, which share
 * shown_, the number of rows now on the screen. The scheme rests on two rules: each row takes
 * exactly one terminal line, and the cursor rests on the line just under the block between calls.
 * Where the output is not live, DrawBlock leaves shown_ at 0, so EraseBlock writes nothing either.
 */
#include "cli/Screen.h"

#include "cli/TextColumns.h"
#include "platform/Console.h"

namespace cli {

namespace {

// Select Graphic Rendition: green, red, and back to the terminal's own.
const char* ColourOf(LiveRow::Tone tone) {
    // The empty string for every other tone is a signal to DrawBlock, which then writes neither a
    // colour nor the reset after it.
    switch (tone) {
        case LiveRow::Tone::Good:
            return "\x1b[32m";
        case LiveRow::Tone::Bad:
            return "\x1b[31m";
        default:
            return "";
    }
}
constexpr const char* kPlain = "\x1b[0m";

}  // namespace

// Members are initialised in the order the class declares them, so live_ must stay declared before
// colour_, which reads it.
Screen::Screen(std::FILE* out)
    : out_(out),
      live_(platform::IsLiveTerminal(out)),
      colour_(live_ && !platform::NoColourAsked()) {}

// The block is taken away first so that the new line lands where the block began; the block is
// then drawn again from lines_ one line lower. The single flush at the end sends the erase, the
// line and the redraw together.
void Screen::Print(const std::string& line) {
    EraseBlock();
    platform::WriteText(out_, line + "\n");
    DrawBlock();
    std::fflush(out_);
}

void Screen::ShowLive(std::vector<LiveRow> lines) {
    // The width is compared as well as the rows, so that a resized terminal gets the same rows
    // fitted anew. With rows equal but shownWidth_ 79 and Width() now 99, the block is redrawn.
    if (!live_ || (lines == lines_ && shown_ == lines_.size() && shownWidth_ == Width())) return;
    EraseBlock();
    lines_ = std::move(lines);
    DrawBlock();
    std::fflush(out_);
}

// A live line never wraps, so that moving up by the lines drawn reaches the block's top.
std::size_t Screen::Width() const {
    // A terminal of 80 columns gives 79. A count of 0 or 1 gives 1, as 0 - 1 would wrap to a huge
    // unsigned width and let rows run past the edge.
    const std::size_t columns = platform::TerminalColumns(out_);
    return columns > 1 ? columns - 1 : 1;
}

void Screen::Bell() {
    if (!live_) return;
    platform::WriteText(out_, "\a");
    // The bell has no line feed after it, so a line-buffered stream would hold it back without the
    // flush.
    std::fflush(out_);
}

void Screen::EraseBlock() {
    // Terminals take a count of 0 in the cursor-up sequence as 1, so without this test an empty
    // block would cost the lasting line above it.
    if (shown_ == 0) return;
    // Every row ended in a line feed, so the cursor is shown_ lines below the block's top. With 3
    // rows this writes a carriage return, "up 3" and "clear to the end of the screen", leaving the
    // cursor where the first row began.
    platform::WriteText(out_, "\r\x1b[" + std::to_string(shown_) + "A\x1b[J");
    // Marks the block as gone, so that a second erase before the next draw cannot move up into
    // lasting lines.
    shown_ = 0;
}

// Draws lines_ from the cursor down and records what EraseBlock and ShowLive need to know of it.
// It erases nothing itself, so a block still on the screen must be erased first.
void Screen::DrawBlock() {
    if (!live_) return;
    const std::size_t width = Width();
    for (const LiveRow& line : lines_) {
        // The text is cut before the colour is added, so the escape sequences are not counted as
        // columns. A row's text must hold no line feed: it would take two lines of the screen
        // while shown_ counts one.
        const std::string text = FitLine(line.text, width);
        const char* colour = colour_ ? ColourOf(line.tone) : "";
        // The reset stands before the line feed, so that the colour ends with its own row.
        platform::WriteText(out_, (*colour != '\0' ? colour + text + kPlain : text) + "\n");
    }
    // Counts rows, not bytes or wrapped lines; this equals the lines to move up only because each
    // row was cut to fit.
    shown_ = lines_.size();
    shownWidth_ = width;
}

}  // namespace cli
