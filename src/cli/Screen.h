#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// The program's output: on a terminal, a block of live lines at the bottom, redrawn in place, with
// lasting lines printed above it; elsewhere (a pipe, a log file) only the lasting lines.
class Screen {
public:
    explicit Screen(std::FILE* out);
    bool IsLive() const { return live_; }

    // A line that stays.
    void Print(const std::string& line);
    // Replaces the live block; nothing happens unless the output is a terminal, or when the block
    // on the screen already reads so.
    void ShowLive(std::vector<std::string> lines);
    void ClearLive() { ShowLive({}); }

private:
    std::size_t Width() const;
    void EraseBlock();
    void DrawBlock();

    std::FILE* out_;
    bool live_;
    std::vector<std::string> lines_;
    std::size_t shown_ = 0;
    std::size_t shownWidth_ = 0;  // the width the block on the screen was fitted to
};

}  // namespace cli
