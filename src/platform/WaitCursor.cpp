/*
 * Counts nested waits, so that only the outermost begin and end switch the cursor.
 */
#include "platform/WaitCursor.h"

namespace platform {

namespace {
int depth = 0;
}

void BeginWaitCursor() {
    if (depth++ == 0) ShowBusyCursor(true);
}

void EndWaitCursor() {
    // An extra End at zero changes nothing.
    if (depth > 0 && --depth == 0) ShowBusyCursor(false);
}

int WaitCursorDepth() {
    return depth;
}

}  // namespace platform
