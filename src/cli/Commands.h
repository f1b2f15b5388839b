#pragma once

#include <string>

#include "cli/Arguments.h"
#include "cli/CopyRunner.h"

namespace cli {

// "E:\ /media/user/STICK" for a drive letter standing for a folder; the folder alone when it is
// on that drive already ("E:\", "E:\Updates").
std::string DriveName(char letter, const std::string& folder);

// Each returns the program's exit status.
int RunCopy(const Arguments& arguments, const CopySettings& settings);
int RunList(bool json, lang::LanguageId language);
int RunWatch(const CopySettings& settings);
int RunHistory(const Arguments& arguments, lang::LanguageId language);

// Runs the command line of the `quintrel` program when it names a command (copy, list, watch,
// history, --help ...); returns the exit status.
int RunCommandLine(int argc, const char* const* argv);

}  // namespace cli
