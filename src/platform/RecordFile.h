#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The record of the sticks written: a text file of one line per stick, appended to by every
// program that writes sticks, on one desk or on several sharing the file.

// Where the record is kept when no file is named: record.jsonl in the program's folder among the
// user's state ($XDG_STATE_HOME/quintrel, by default ~/.local/state/quintrel; on Windows
// %LOCALAPPDATA%\Quintrel). Empty when the system names no such folder.
std::string DefaultRecordPath();

// Appends `line` and a line feed to the record file at the absolute `path`, whole or not at all,
// under a lock that every program appending to or reading the file takes, so that lines of two
// programs never interleave. The file is made when missing, for the user alone; a link, or a file
// that is not the user's own, is refused. With `ownFolder` (the default place) the file's folder
// and the missing ones above it are made private to the user, and the folder must be the user's
// own. Returns why the line was not written, in a sentence; nullopt when it was.
std::optional<std::string> AppendRecordLine(const std::string& path, std::string_view line,
                                            bool ownFolder);

struct RecordTail {
    std::vector<std::string> lines;      // the last whole lines, oldest first
    std::optional<std::string> problem;  // why the file could not be read; none for a missing one
};

// The last `count` lines of the record file at `path`, read under the appenders' lock; a file
// that is not there has none. A link is refused as for appending.
RecordTail ReadRecordTail(const std::string& path, std::size_t count);

// The last `count` lines of the text, oldest first, without their line feeds; a last line
// without a line feed (the end of a line still being written elsewhere) is left out.
std::vector<std::string> LastLines(std::string_view text, std::size_t count);

}  // namespace platform
