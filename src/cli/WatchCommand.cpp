#include <cstdio>

#include "cli/Commands.h"
#include "cli/ShownText.h"
#include "lang/TerminalTexts.h"
#include "platform/EventLoop.h"
#include "platform/RemovableDrives.h"

namespace cli {

// Sticks present at the start are left alone; each one that arrives later is written at once.
int RunWatch(const CopySettings& settings) {
    platform::EventLoop loop;
    Screen screen(stdout);
    CopyRunner runner(loop, settings, CopyRunner::Mode::Watch, screen);
    const platform::DriveArrivals arrivals(
        [&runner](char letter, const std::string& folder) {
            if (!runner.Stopping()) runner.Start(DriveName(letter, folder), letter, folder);
        },
        [&runner, &settings](const std::string& folder, const std::string& why) {
            runner.Notice("quintrel: " + lang::TerminalText(lang::TTX_NOT_WRITTEN,
                                                            settings.language,
                                                            {EscapeControls(folder), why}));
        },
        [&runner](char letter) { runner.Left(letter); });
    if (!arrivals.Hearing()) {
        std::fputs(
            "quintrel: cannot watch for sticks: no window could be made to hear them arrive\n",
            stderr);
        return kExitFailed;
    }
    if (!screen.IsLive() || settings.json)
        runner.Notice(lang::TerminalText(lang::TTX_WAITING, settings.language));
    runner.Run();
    runner.PrintTally();
    return runner.ExitStatus();
}

}  // namespace cli
