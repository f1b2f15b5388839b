#include "TerminalProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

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
    // Why it cannot run, in the language the terminal program would have spoken; the settings
    // file is read only then, as the terminal program reads it itself.
    const auto language = [argc, argv] {
        return lang::LanguageNamed(argc, argv, app::StoredLanguage());
    };
    const auto tell = [&language](lang::TerminalTextId why,
                                  std::initializer_list<std::string_view> values) {
        const lang::LanguageId shown = language();
        std::fprintf(stderr, "quintrel: %s\n",
                     lang::TerminalText(lang::TTX_CANNOT_RUN_COMMAND, shown,
                                        {lang::TerminalText(why, shown, values)})
                         .c_str());
        return kExitFailed;
    };
    // Found beside this program's own file, never through the working folder or PATH.
    const std::string executable = platform::ExecutablePath();
    if (executable.empty()) return tell(lang::TTX_OWN_FOLDER_UNKNOWN, {});
    const platform::PathParts parts = platform::SplitPath(executable);
    const std::string program =
        platform::MakePath(parts.drive, parts.directory, kTerminalProgramFile, "");
    ::execv(program.c_str(), argv);
    const std::string systemWords = std::strerror(errno);
    return tell(lang::TTX_CANNOT_START, {program, systemWords});
}
