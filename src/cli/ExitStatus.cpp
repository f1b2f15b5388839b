/*
 * Reduces the drives' end states to one status, the first match winning: a stopped watch with a
 * failed drive but none stopped gives kExitFailed.
 */
#include "cli/ExitStatus.h"

#include <algorithm>

#include "cli/Arguments.h"

namespace cli {

int ExitStatusOf(bool stopAsked, bool watch, const std::vector<TargetProgress::State>& ends) {
    const auto any = [&ends](TargetProgress::State state) {
        return std::find(ends.begin(), ends.end(), state) != ends.end();
    };
    if (stopAsked && (!watch || any(TargetProgress::State::Stopped))) return kExitInterrupted;
    return any(TargetProgress::State::Failed) ? kExitFailed : kExitCompleted;
}

}  // namespace cli
