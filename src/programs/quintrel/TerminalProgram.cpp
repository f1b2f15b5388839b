#include "TerminalProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/AppPath.h"

namespace {

constexpr const char* kTerminalProgramFile = "quintrel-cli";

// The command line's status for a command that failed.
constexpr int kExitFailed = 1;

}  // namespace

int RunTerminalProgram(char** argv) {
    // Found beside this program's own file, never through the working folder or PATH.
    const std::string executable = platform::ExecutablePath();
    if (executable.empty()) {
        std::fputs("quintrel: cannot run a command: the program's own folder is unknown\n", stderr);
        return kExitFailed;
    }
    const platform::PathParts parts = platform::SplitPath(executable);
    const std::string program =
        platform::MakePath(parts.drive, parts.directory, kTerminalProgramFile, "");
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "quintrel: cannot run a command: cannot start %s: %s\n", program.c_str(),
                 std::strerror(errno));
    return kExitFailed;
}
