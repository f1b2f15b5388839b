#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLineStyle.h"
#include "lang/LanguageTable.h"

namespace cli {

// What the command line asks of the `quintrel` program.
struct Arguments {
    enum class Command { Window, Copy, Verify, List, Watch, History };
    Command command = Command::Window;
    std::vector<std::string> targets;       // copy, verify: the drives' folders, absolute, in order
    std::optional<std::string> packageDir;  // an absolute folder that holds PROG/; default beside
                                            // the program
    std::optional<lang::LanguageId> language;  // default: the settings file's
    bool anyFolder = false;  // copy, verify: targets need not be removable drives' roots
    bool eject = false;      // copy, watch: eject each stick after its complete copy
    bool json = false;       // one JSON object a line, for scripts
    bool bell = false;       // copy, verify, watch: ring the terminal's bell as each stick ends
    // copy, verify, watch: the record file to append to (history: to read); default the user's own.
    std::optional<std::string> recordFile;
    bool noRecord = false;          // copy, verify, watch: keep no record
    std::size_t historyCount = 20;  // history: how many of the last entries
};

// Exit statuses of the terminal commands.
inline constexpr int kExitCompleted = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitInterrupted = 130;  // 128 + SIGINT, as shells report it

// The outcome of reading the command line: the arguments to run, or the text to print and the
// status to exit with (the help or the version with status 0, a usage error in two lines and
// status 2). Relative paths are made absolute against the working folder.
struct ParsedCommandLine {
    std::optional<Arguments> arguments;
    std::string output;
    int exitStatus = kExitCompleted;
};

// The help and the usage errors are in `shown`.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv,
                                   const CommandLineStyle& style = NativeCommandLineStyle(),
                                   lang::LanguageId shown = lang::LNG_EN);

}  // namespace cli
