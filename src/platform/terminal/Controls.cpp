/*
 * Keeps the progress position within its range, clamping it again whenever either the position or
 * the range changes.
 */
#include "platform/terminal/Controls.h"

#include <algorithm>

namespace terminal {

void TerminalProgress::SetRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    position_ = std::clamp(position_, lower_, upper_);
}

void TerminalProgress::SetPos(int position) {
    position_ = std::clamp(position, lower_, upper_);
}

}  // namespace terminal
