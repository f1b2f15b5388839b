#pragma once

#include <windows.h>

namespace platform {
class Dialog;
}

namespace win32 {

// The window of a dialog while it runs; nullptr before it is created and after it has ended.
HWND WindowHandle(const platform::Dialog& dialog);

// The program's instance handle, for its resources.
HINSTANCE ProgramInstance();

}  // namespace win32
