#pragma once

#include <vector>

#include "cli/TargetProgress.h"

namespace cli {

// The exit status of `copy` or `watch`, from how each drive ended and whether the user asked the
// run to stop (Ctrl+C, SIGINT or SIGTERM): 130 when the user stopped it, whatever else failed;
// else 1 when any drive failed; else 0. Ctrl+C is how `watch` ends, so there it stopped the run
// only when it stopped a copy. (A usage error, 2, ends the program before any run.)
int ExitStatusOf(bool stopAsked, bool watch, const std::vector<TargetProgress::State>& ends);

}  // namespace cli
