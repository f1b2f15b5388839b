// The Windows window program, Quintrel.exe: registers the common controls and runs the
// application. It takes no command line; the commands (copy, list, watch) are the console
// program's, Quintrel.com.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <objbase.h>

#include "app/QuintrelApp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    // The window thread is a single-threaded apartment: the shell's document launch and the
    // accessibility annotation of controls are objects of the system that ask for one.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    app::theApp.InitInstance();
    if (SUCCEEDED(com)) CoUninitialize();
    return 0;
}
