// The Windows window program, Quintrel.exe: registers the common controls and runs the
// application. It takes no command line; the commands (copy, list, watch) are the console
// program's, Quintrel.com.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "app/QuintrelApp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    app::theApp.InitInstance();
    return 0;
}
