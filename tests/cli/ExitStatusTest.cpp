// The exit status of `copy` and `watch` from how their drives ended: the user's stop wins over a
// failure, a failure over a complete run.

#include <gtest/gtest.h>

#include "cli/Arguments.h"
#include "cli/ExitStatus.h"

namespace {

using State = cli::TargetProgress::State;

TEST(ExitStatus, StoppedWinsOverFailedWhichWinsOverCompleted) {
    struct Case {
        const char* what;
        bool stopAsked;
        bool watch;
        std::vector<State> ends;
        int status;
    };
    const std::vector<Case> cases = {
        {"all done", false, false, {State::Completed, State::Completed}, cli::kExitCompleted},
        {"nothing to write", false, false, {}, cli::kExitCompleted},
        {"failed only", false, false, {State::Completed, State::Failed}, cli::kExitFailed},
        {"stopped and failed", true, false, {State::Failed, State::Stopped}, cli::kExitInterrupted},
        {"failed, then stopped",
         true,
         false,
         {State::Stopped, State::Failed},
         cli::kExitInterrupted},
        {"stopped after the last copy ended",
         true,
         false,
         {State::Completed},
         cli::kExitInterrupted},
        {"watch stopped mid-copy after a failure",
         true,
         true,
         {State::Failed, State::Stopped},
         cli::kExitInterrupted},
        // Ctrl+C is how watch ends: between copies it stops none.
        {"watch ended between copies", true, true, {State::Completed}, cli::kExitCompleted},
        {"watch ended after a failure",
         true,
         true,
         {State::Failed, State::Completed},
         cli::kExitFailed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cli::ExitStatusOf(c.stopAsked, c.watch, c.ends), c.status) << c.what;
}

}  // namespace
