// Quintrel.com, the Windows console program: the commands (copy, list, watch) in the console it
// was started from. A command prompt picks it before Quintrel.exe when the user types `quintrel`,
// waits for it, shows its lines, passes it Ctrl+C and sets %ERRORLEVEL% to its exit status. Typed
// without arguments it starts the window program beside it, as `quintrel` did before it existed.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/QuintrelApp.h"
#include "cli/Commands.h"
#include "lang/TerminalTexts.h"
#include "platform/AppPath.h"
#include "platform/Wide.h"
#include "platform/win32/SystemText.h"

namespace {

// Quintrel.exe beside this program, started without waiting for it.
int StartWindowProgram() {
    const platform::PathParts parts = platform::SplitPath(platform::ExecutablePath());
    std::wstring program =
        platform::Widen(platform::MakePath(parts.drive, parts.directory, parts.title, ".exe"));
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        const std::string systemWords = win32::SystemText(GetLastError());
        std::fprintf(stderr, "Quintrel: %s\n",
                     lang::TerminalText(lang::TTX_CANNOT_START, app::StoredLanguage(),
                                        {platform::Narrow(program), systemWords})
                         .c_str());
        return cli::kExitFailed;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return cli::kExitCompleted;
}

}  // namespace

int wmain(int count, wchar_t** wide) {
    if (count <= 1) return StartWindowProgram();
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(platform::Narrow(wide[i]));
    std::vector<const char*> texts;
    for (const std::string& argument : arguments) texts.push_back(argument.c_str());
    const int status = cli::RunCommandLine(static_cast<int>(texts.size()), texts.data());
    std::fflush(stdout);
    std::fflush(stderr);
    return status;
}
