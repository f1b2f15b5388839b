#include "terminal/Commands.h"
#include "ui/DriveRoot.h"

namespace terminal {

// Each target stands for its own drive letter, from E on, in the messages that name a path.
int RunCopy(const Arguments& arguments, const CopySettings& settings) {
    Screen screen(stdout);
    CopyRunner runner(settings, CopyRunner::Mode::Copy, screen);
    char letter = 'E';
    for (const std::string& target : arguments.targets) {
        runner.Start(DriveRootOf(letter) + " " + target, letter, target);
        ++letter;
    }
    runner.Run();
    runner.PrintResults();
    return runner.ExitStatus();
}

}  // namespace terminal
