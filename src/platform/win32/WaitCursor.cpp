// The busy cursor on Windows.

#include <windows.h>

#include "platform/WaitCursor.h"

namespace platform {

void ShowBusyCursor(bool busy) {
    SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

}  // namespace platform
