#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <csignal>

#include "platform/terminal/Host.h"
#include "platform/terminal/Terminal.h"
#include "platform/win32/Wide.h"

namespace terminal {

// The parent starts each copy in a process group of its own and asks it to stop with Ctrl+Break.
void InstallHostSignalHandlers(SignalHandler interrupt) {
    std::signal(SIGBREAK, interrupt);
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
    for (int i = 0; i < count; ++i) result.push_back(win32::Narrow(arguments[i]));
    LocalFree(arguments);
    return result;
}

}  // namespace terminal
