// quintrel-cli, the commands of the Linux program (copy, list, watch) in the terminal, without GTK.
// `quintrel` given a command replaces itself with this program, passing its arguments on, so that
// the window's program carries no command-line parser.

#include <cstdio>

#include "cli/Commands.h"

int main(int argc, char** argv) {
    if (argc <= 1) {
        std::fputs("quintrel-cli runs the commands of quintrel; see quintrel --help.\n", stderr);
        return cli::kExitUsage;
    }
    return cli::RunCommandLine(argc, argv);
}
