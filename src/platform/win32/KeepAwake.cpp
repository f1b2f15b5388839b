// Sleep held off with SetThreadExecutionState, which is the thread's state rather than a count:
// the program's requests are counted here, and the state is let go with the last one.

#include <windows.h>

#include <atomic>

#include "platform/KeepAwake.h"

namespace platform {

namespace {

std::atomic<int> requests{0};

}  // namespace

KeepAwake::KeepAwake() {
    if (requests++ == 0) SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED);
    hold_ = 0;
}

KeepAwake::~KeepAwake() {
    if (--requests == 0) SetThreadExecutionState(ES_CONTINUOUS);
}

}  // namespace platform
