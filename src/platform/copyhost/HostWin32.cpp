#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <csignal>

#include "platform/Wide.h"
#include "platform/copyhost/CopyHost.h"
#include "platform/copyhost/Host.h"
#include "platform/win32/StopEvent.h"

namespace copyhost {

namespace {

SignalHandler onInterrupt = nullptr;

BOOL WINAPI OnConsoleControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    onInterrupt(SIGINT);
    return TRUE;
}

DWORD WINAPI WaitForStopEvent(void* event) {
    if (WaitForSingleObject(static_cast<HANDLE>(event), INFINITE) == WAIT_OBJECT_0)
        onInterrupt(SIGINT);
    return 0;
}

}  // namespace

// The parent asks a copy to stop through the stop event it made for this process, waited for on
// a thread of its own; Ctrl+Break and the console's closing come as console control events.
void InstallHostSignalHandlers(SignalHandler interrupt) {
    onInterrupt = interrupt;
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
    const std::wstring name = platform::Widen(win32::StopEventName(GetCurrentProcessId()));
    // Not made by a parent: started by hand, the process has no stop event to wait for.
    const HANDLE stop = OpenEventW(SYNCHRONIZE, FALSE, name.c_str());
    if (stop != nullptr) {
        const HANDLE waiter = CreateThread(nullptr, 0, WaitForStopEvent, stop, 0, nullptr);
        if (waiter != nullptr) CloseHandle(waiter);
    }
}

std::string DriveRootFor(const std::string& target, char) {
    return target.ends_with('\\') ? target : target + "\\";
}

// A pulled stick takes its drive letter with it.
void CheckTargetDrive() {}

std::vector<std::string> ProgramArguments(int, char**) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i) result.push_back(platform::Narrow(arguments[i]));
    LocalFree(arguments);
    return result;
}

}  // namespace copyhost
