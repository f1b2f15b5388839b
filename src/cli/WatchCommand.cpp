#include <cstdio>

#include "cli/Commands.h"
#include "platform/EventLoop.h"
#include "platform/RemovableDrives.h"
#include "platform/ShownText.h"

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
        [&runner](const std::string& folder, const std::string& why) {
            runner.Notice("quintrel: " + platform::copyprotocol::EscapeControls(folder) +
                          " is not written: " + why + ".");
        },
        [&runner](char letter) { runner.Left(letter); });
    if (!arrivals.Hearing()) {
        std::fputs(
            "quintrel: cannot watch for sticks: no window could be made to hear them arrive\n",
            stderr);
        return kExitFailed;
    }
    if (!screen.IsLive() || settings.json) runner.Notice("Waiting for sticks; Ctrl+C ends.");
    runner.Run();
    runner.PrintTally();
    return runner.ExitStatus();
}

}  // namespace cli
