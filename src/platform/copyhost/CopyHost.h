#pragma once

// The terminal platform's controls for the program that runs on it: where its reports go, the
// package's file sizes for byte progress, and the signals that end a run early.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace copyhost {

enum class ReportMode {
    Lines,  // every report as a line of the copy protocol on standard output, for a parent program
    Text,   // message boxes printed on standard error, for a person
};
void SetReportMode(ReportMode mode);

// The size of each file of the package, by the name the manifest lists it under, so that the
// progress counts the package's bytes.
void SetPackageSizes(std::map<std::string, std::uint64_t> sizes);

// The drive root that the copy run writes to for a target. Where drives have letters (Windows) the
// target is a root such as E:\ itself. Elsewhere `letter` is mapped to the target's folder, and
// unmapped once that folder is no longer the one the run began on (the stick was pulled).
std::string DriveRootFor(const std::string& target, char letter);

// The program's arguments as UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Ctrl+C, SIGINT, SIGTERM (and Ctrl+Break where there is one) end the run after the block being
// written, as a failed write of that file. A run whose parent went away still ends cleanly.
void InstallSignalHandlers();
bool Interrupted();

// A message box without a window: reported, and answered as the terminal answers every box (Cancel
// where it offers Retry or Cancel, else OK).
int ShowMessage(std::string_view text, std::string_view caption, unsigned type);
// The run failed because another run was writing the stick.
void ReportStickBusy();
// The run's end code.
void ReportEnd(long code);

}  // namespace copyhost
