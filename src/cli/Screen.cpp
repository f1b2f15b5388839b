/*
 * Keeps a block of live lines below the lasting ones by erasing it, writing, and drawing it again.
 * shown_ is the number of lines now on the terminal, and EraseBlock depends on it.
 */
#include "cli/Screen.h"

#include "cli/ProgressLines.h"
#include "platform/Console.h"

namespace cli {

Screen::Screen(std::FILE* out) : out_(out), live_(platform::IsLiveTerminal(out)) {}

void Screen::Print(const std::string& line) {
    EraseBlock();
    std::fputs((line + "\n").c_str(), out_);
    DrawBlock();
    std::fflush(out_);
}

void Screen::ShowLive(std::vector<std::string> lines) {
    // The width is compared too, so a resized terminal gets the same lines fitted anew.
    if (!live_ || (lines == lines_ && shown_ == lines_.size() && shownWidth_ == Width())) return;
    EraseBlock();
    lines_ = std::move(lines);
    DrawBlock();
    std::fflush(out_);
}

// A live line never wraps, so that moving up by the lines drawn reaches the block's top.
std::size_t Screen::Width() const {
    const std::size_t columns = platform::TerminalColumns(out_);
    return columns > 1 ? columns - 1 : 1;
}

void Screen::EraseBlock() {
    // Terminals take a move up by 0 as 1, which would erase a lasting line.
    if (shown_ == 0) return;
    std::fprintf(out_, "\r\x1b[%zuA\x1b[J", shown_);
    shown_ = 0;
}

void Screen::DrawBlock() {
    if (!live_) return;
    const std::size_t width = Width();
    for (const std::string& line : lines_) std::fputs((FitLine(line, width) + "\n").c_str(), out_);
    shown_ = lines_.size();
    shownWidth_ = width;
}

}  // namespace cli
