/*
 * Runs the watch command: it ties the system's news of drives to a runner that copies onto each
 * stick. The drive listener calls back into the runner, which starts a copy, shows a notice or
 * learns that a drive has left. The event loop, the screen, the runner and the listener are built
 * in that order, since each later one uses an earlier one. The command then runs until the runner
 * ends, prints the tally and returns the runner's exit status.
 */
#include <cstdio>

#include "cli/Commands.h"
#include "cli/ShownText.h"
#include "lang/TerminalTexts.h"
#include "platform/Console.h"
#include "platform/EventLoop.h"
#include "platform/RemovableDrives.h"

namespace cli {

// Sticks present at the start are left alone; each one that arrives later is written at once.
int RunWatch(const CopySettings& settings) {
    const char* program = NativeCommandLineStyle().program;
    // Locals are destroyed in reverse order, so the listener goes before the runner its callbacks
    // refer to, and the runner before the screen and the loop. Moving a declaration would break
    // this.
    platform::EventLoop loop;
    Screen screen(stdout);
    CopyRunner runner(loop, settings, CopyRunner::Mode::Watch, screen);
    // The three callbacks handle a drive that came with a letter, one that got no usable letter,
    // and a letter that went away. They hold references to locals of this function, so the
    // listener must not outlive it.
    const platform::DriveArrivals arrivals(
        [&runner](char letter, const std::string& folder) {
            // Once the runner is stopping, a stick that still arrives is left unwritten, so a stop
            // is not put off by new work.
            if (!runner.Stopping()) runner.Start(DriveName(letter, folder), letter, folder);
        },
        [&runner, &settings, program](const std::string& folder, platform::Unlettered why) {
            // Only two reasons are told apart: AllTaken gets its own text, and any other value is
            // told as a letter below E.
            const lang::TerminalTextId reason = why == platform::Unlettered::AllTaken
                                                    ? lang::TTX_ALL_LETTERS_TAKEN
                                                    : lang::TTX_LETTER_BELOW_E;
            // The reason is translated first and then placed in the translated sentence as its
            // second value, after the folder. The folder is outside text, so it is escaped before
            // it reaches the screen.
            runner.Notice(std::string(program) + ": " +
                          lang::TerminalText(lang::TTX_NOT_WRITTEN, settings.language,
                                             {EscapeControls(folder),
                                              lang::TerminalText(reason, settings.language)}));
        },
        [&runner](char letter) { runner.Left(letter); });
    // Tested before the runner starts: a watch that cannot hear of drives would wait for ever, so
    // the command says so on standard error and fails at once.
    if (!arrivals.Hearing()) {
        platform::WriteText(
            stderr, std::string(program) + ": " +
                        lang::TerminalText(lang::TTX_CANNOT_WATCH, settings.language) + "\n");
        return kExitFailed;
    }
    // Given when the output is not live, or when JSON was asked for even on a live terminal.
    if (!screen.IsLive() || settings.json)
        runner.Notice(lang::TerminalText(lang::TTX_WAITING, settings.language));
    // The tally and the exit status are read only after the run has returned, when the sticks it
    // wrote are counted.
    runner.Run();
    runner.PrintTally();
    return runner.ExitStatus();
}

}  // namespace cli
