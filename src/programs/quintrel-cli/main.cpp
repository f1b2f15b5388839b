// quintrel-cli, the commands of the Linux program (copy, list, watch) in the terminal, without GTK.
// `quintrel` given a command replaces itself with this program, passing its arguments on, so that
// the window's program carries no command-line parser.

#include <cstdio>
#include <string>

#include "app/QuintrelApp.h"
#include "cli/Commands.h"
#include "lang/TerminalTexts.h"

int main(int argc, char** argv) {
    if (argc <= 1) {
        const std::string told = lang::TerminalText(
            lang::TTX_RUNS_COMMANDS_OF, app::StoredLanguage(), {"quintrel-cli", "quintrel"});
        std::fprintf(stderr, "%s\n", told.c_str());
        return cli::kExitUsage;
    }
    return cli::RunCommandLine(argc, argv);
}
