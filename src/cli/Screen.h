#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/LiveRow.h"

namespace cli {

// The program's output: on a terminal, a block of live lines at the bottom, redrawn in place, with
// lasting lines printed above it; elsewhere (a pipe, a log file) only the lasting lines. The live
// lines show their tone in colour unless NO_COLOR is set.
class Screen {
public:
    explicit Screen(std::FILE* out);
    bool IsLive() const { return live_; }
    // The columns a live line may take: one less than the terminal's, so that it never wraps.
    std::size_t Width() const;

    // A line that stays.
    void Print(const std::string& line);
    // Replaces the live block; nothing happens unless the output is a terminal, or when the block
    // on the screen already reads so.
    void ShowLive(std::vector<LiveRow> lines);
    void ClearLive() { ShowLive({}); }
    // The terminal's bell; nothing elsewhere, where it would be a stray byte in the output.
    void Bell();

private:
    void EraseBlock();
    void DrawBlock();

    std::FILE* out_;
    bool live_;
    bool colour_;
    std::vector<LiveRow> lines_;
    std::size_t shown_ = 0;
    std::size_t shownWidth_ = 0;  // the width the block on the screen was fitted to
};

}  // namespace cli
