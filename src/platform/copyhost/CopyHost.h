#pragma once

// The copy host's controls for the program that runs on it: where its reports go, the target's
// drive, and the signals that ask a run to stop.

#include <string>
#include <string_view>
#include <vector>

namespace copyhost {

enum class ReportMode {
    Lines,  // every report as a line of the copy protocol on standard output, for a parent program
    Text,   // message boxes printed on standard error, on one line with names escaped, for a person
};
void SetReportMode(ReportMode mode);

// Writes one line of the copy protocol for the parent program, when reporting in lines.
void ReportLine(const std::string& line);

// The drive root that the copy run writes to for a target. Where drives have letters (Windows) the
// target is a root such as E:\ itself. Elsewhere `letter` is mapped to the target's folder, and
// unmapped once that folder is no longer the one the run began on (the stick was pulled).
std::string DriveRootFor(const std::string& target, char letter);
// Gives the target's drive letter up now if its folder is no longer the one the run began on, so
// that nothing more is written there; where a pulled stick takes its letter along, does nothing.
void CheckTargetDrive();

// The program's arguments as UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Ctrl+C, SIGINT, SIGTERM (and Ctrl+Break where there is one) ask the run to stop: it ends after
// the block being written, or at once from a system call that they interrupt (the handlers do not
// restart it). A run whose parent went away still ends cleanly.
void InstallSignalHandlers();
bool Interrupted();

// A message box without a window: reported, and answered as the terminal answers every box (Cancel
// where it offers Retry or Cancel, else OK).
int ShowMessage(std::string_view text, std::string_view caption, unsigned type);
// A sentence on a failure that its message does not say: a detail line for a parent program, or a
// line on standard error for a person.
void ReportDetail(const std::string& text);
// The run's end code.
void ReportEnd(long code);

}  // namespace copyhost
