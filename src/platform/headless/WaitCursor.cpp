// The busy cursor of the headless platform: each change recorded for tests.

#include "platform/WaitCursor.h"
#include "platform/headless/TestState.h"

namespace platform {

void ShowBusyCursor(bool busy) {
    headless::GetState().busyHistory.push_back(busy);
}

}  // namespace platform
