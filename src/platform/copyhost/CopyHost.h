#pragma once

// What the copy child needs of a process without windows: the target's drive, its arguments, and
// the signals that ask a run to stop.

#include <string>
#include <vector>

namespace copyhost {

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

}  // namespace copyhost
