#pragma once

#include <optional>
#include <string>

#include "lang/LanguageTable.h"

namespace cli {

// The record file that the commands writing sticks append their lines to, one a stick. A line
// that cannot be written is told once on standard error, and changes nothing else: not the
// results, not the exit status.
class StickRecord {
public:
    // No record at all.
    StickRecord() = default;
    // The file at `path`; `defaultPlace` when it is the user's default one, whose folder is made.
    StickRecord(std::string path, bool defaultPlace)
        : path_(std::move(path)), defaultPlace_(defaultPlace) {}

    // A line that cannot be written is told in `language`.
    void Append(const std::string& line, lang::LanguageId language);
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool defaultPlace_ = false;
    bool told_ = false;
};

// The record a command keeps: none with `none` (--no-record), the file named (--record FILE), else
// the user's default one, or none where the system names no place for it.
StickRecord ChooseStickRecord(const std::optional<std::string>& file, bool none);

}  // namespace cli
