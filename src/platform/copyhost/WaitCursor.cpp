// No busy cursor without a display.

#include "platform/WaitCursor.h"

namespace platform {

void ShowBusyCursor(bool) {}

}  // namespace platform
