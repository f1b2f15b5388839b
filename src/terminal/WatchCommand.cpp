#include "platform/DriveMap.h"
#include "platform/SystemValues.h"
#include "platform/gtk/DriveWatch.h"
#include "terminal/Commands.h"
#include "ui/DriveRoot.h"

namespace terminal {

// Sticks present at the start are left alone; each one that arrives later is written at once.
int RunWatch(const CopySettings& settings) {
    Screen screen(stdout);
    CopyRunner runner(settings, CopyRunner::Mode::Watch, screen);
    const gtk::DriveWatch watch([&runner](unsigned event, char letter) {
        if (event != DBT_DEVICEARRIVAL || runner.Stopping()) return;
        const auto folder = platform::DriveMap::Instance().Folder(letter);
        if (folder) runner.Start(DriveRootOf(letter) + " " + *folder, letter, *folder);
    });
    if (!screen.IsLive()) screen.Print("Waiting for sticks; Ctrl+C ends.");
    runner.Run();
    return runner.ExitStatus();
}

}  // namespace terminal
