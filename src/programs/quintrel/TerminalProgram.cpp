#include "TerminalProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/QuintrelApp.h"
#include "lang/CommandLineLanguage.h"
#include "lang/TerminalTexts.h"
#include "platform/AppPath.h"

namespace {

constexpr const char* kTerminalProgramFile = "quintrel-cli";

// The command line's status for a command that failed.
constexpr int kExitFailed = 1;

}  // namespace

int RunTerminalProgram(int argc, char** argv) {
    // Why it cannot run, in the language the terminal program would have spoken.
    const lang::LanguageId language = lang::LanguageNamed(argc, argv, app::StoredLanguage());
    const auto tell = [language](const std::string& why) {
        std::fprintf(stderr, "quintrel: %s\n",
                     lang::TerminalText(lang::TTX_CANNOT_RUN_COMMAND, language, {why}).c_str());
        return kExitFailed;
    };
    // Found beside this program's own file, never through the working folder or PATH.
    const std::string executable = platform::ExecutablePath();
    if (executable.empty()) return tell(lang::TerminalText(lang::TTX_OWN_FOLDER_UNKNOWN, language));
    const platform::PathParts parts = platform::SplitPath(executable);
    const std::string program =
        platform::MakePath(parts.drive, parts.directory, kTerminalProgramFile, "");
    ::execv(program.c_str(), argv);
    const std::string systemWords = std::strerror(errno);
    return tell(lang::TerminalText(lang::TTX_CANNOT_START, language, {program, systemWords}));
}
