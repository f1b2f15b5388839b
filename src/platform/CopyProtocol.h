#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::copyprotocol {

// What a copy process tells the program that started it, one line each on its standard output:
//   file <name>            the copy run began writing the file of the package listed as <name>
//   bytes <done> <total>   bytes of the package written so far, of the whole package's bytes
//   message <type> <text>  the run showed a message box (MB_ flags, its text)
//   busy                   the run failed because another run was writing the stick
//   end <code>             the run ended: 1 (IDOK) after the last file, anything else a failure
// Text fields escape `\` as `\\`, a line feed as `\n` and a carriage return as `\r`.
struct Event {
    enum class Kind { File, Bytes, Message, Busy, End };
    Kind kind;
    std::string text;  // File: the name; Message: the message's text
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    long code = 0;  // Message: the MB_ flags; End: the end code
};

// What the terminal says of a drive whose run reported `busy`.
inline constexpr const char* kStickBusyText = "another copy is writing this stick";

std::string FileLine(std::string_view name);
std::string BytesLine(std::uint64_t done, std::uint64_t total);
std::string MessageLine(unsigned type, std::string_view text);
std::string BusyLine();
std::string EndLine(long code);

// The event of one line (without its line feed); nullopt for a line that is none of the above.
std::optional<Event> ParseLine(std::string_view line);

// On Windows the parent asks a copy process to stop by setting an event of this name, which it
// makes before the process runs: a console's Ctrl+Break reaches no process that shares no console
// with it, nor, under some systems, any process group.
std::string StopEventName(unsigned long processId);

}  // namespace platform::copyprotocol
