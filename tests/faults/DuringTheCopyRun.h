#pragma once

#include <functional>
#include <utility>

#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"

// Runs `action` from the copy run's message pump, before its first block. Post it before the copy
// dialog starts: the first turn of the dialog's loop fires its start timer at once, so that the
// action waits behind the start command.
inline void DuringTheCopyRun(std::function<void()> action) {
    headless::PostTask([action = std::move(action)] {
        headless::TopDialog()->Dispatch(WM_TIMER, 1, 0);
        headless::PostTask(action);
    });
}
