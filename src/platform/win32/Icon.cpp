// The application icon from the program's resources.

#include <windows.h>

#include "platform/Icon.h"
#include "platform/win32/Window.h"

namespace platform {

IconHandle LoadApplicationIcon() {
    static const HICON icon =
        LoadIconW(win32::ProgramInstance(), MAKEINTRESOURCEW(kApplicationIconId));
    return icon;
}

}  // namespace platform
