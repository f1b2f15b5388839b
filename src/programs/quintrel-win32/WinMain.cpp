// The Windows program's entry point: registers the common controls and runs the application; or,
// given a command (copy, list, watch), the terminal front-end in the console it was started from.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/QuintrelApp.h"
#include "cli/Commands.h"
#include "platform/Wide.h"

namespace {

// A window program has no console of its own: a command joins the console of the program that
// started it (a command prompt), so that Ctrl+C there reaches it, and writes to it what was not
// redirected elsewhere, which the runtime already uses.
void ConnectToCallersConsole() {
    const bool outputRedirected = GetStdHandle(STD_OUTPUT_HANDLE) != nullptr;
    const bool errorsRedirected = GetStdHandle(STD_ERROR_HANDLE) != nullptr;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!outputRedirected) std::freopen("CONOUT$", "w", stdout);
    if (!errorsRedirected) std::freopen("CONOUT$", "w", stderr);
}

int RunCommand(int count, wchar_t** wide) {
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(platform::Narrow(wide[i]));
    std::vector<const char*> texts;
    for (const std::string& argument : arguments) texts.push_back(argument.c_str());
    ConnectToCallersConsole();
    const int status = cli::RunCommandLine(static_cast<int>(texts.size()), texts.data());
    std::fflush(stdout);
    std::fflush(stderr);
    return status;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments != nullptr && count > 1) {
        const int status = RunCommand(count, arguments);
        LocalFree(arguments);
        return status;
    }
    LocalFree(arguments);
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    app::theApp.InitInstance();
    return 0;
}
