#include <cstdio>

#include "cli/Commands.h"
#include "cli/Targets.h"
#include "cli/UsageError.h"
#include "lang/TerminalTexts.h"
#include "platform/Console.h"
#include "platform/DriveRoot.h"
#include "platform/EventLoop.h"
#include "platform/RemovableDrives.h"

namespace cli {

std::string DriveName(char letter, const std::string& folder) {
    const std::string root = platform::DriveRootOf(letter);
    return folder.starts_with(root) ? folder : root + " " + folder;
}

// Each target stands for its own drive letter, from E on, in the messages that name a path; on
// Windows the targets are on lettered drives and stand for themselves.
int RunCopy(const Arguments& arguments, const CopySettings& settings) {
    if (!arguments.anyFolder)
        if (const auto outside = FindTargetOutside(arguments.targets, platform::DriveRoots())) {
            const CommandLineStyle& style = NativeCommandLineStyle();
            platform::WriteText(
                stderr,
                UsageErrorText(lang::TerminalText(lang::TTX_NOT_A_DRIVE_ROOT, settings.language,
                                                  {*outside, style.program}),
                               settings.verify ? "verify" : "copy", style, settings.language));
            return kExitUsage;
        }
    platform::EventLoop loop;
    Screen screen(stdout);
    CopyRunner runner(loop, settings, CopyRunner::Mode::Copy, screen);
    char letter = 'E';
    for (const std::string& target : arguments.targets) {
        const std::optional<char> own = TargetLetter(target);
        const char shown = own ? *own : letter++;
        runner.Start(DriveName(shown, target), shown, target);
    }
    runner.Run();
    runner.PrintResults();
    runner.PrintTally();
    return runner.ExitStatus();
}

}  // namespace cli
