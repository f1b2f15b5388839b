/*
 * Shows the tail of the stick record on stdout, either as the stored lines or as a table.
 * RunHistory finds the record, reads its last lines and, for the table, parses a line into a flat
 * map, which RowOf turns into seven text cells and PrintTable pads into columns. The titles are
 * row zero; only position ties them to the cells, so RowOf and the title list in RunHistory must
 * keep the same order. Errors and notices go to stderr, which leaves stdout fit for a pipe.
 */
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/FlatJson.h"
#include "cli/ShownText.h"
#include "cli/StickRecord.h"
#include "lang/TerminalTexts.h"
#include "platform/Console.h"
#include "platform/RecordFile.h"

namespace cli {

namespace {

using Row = std::vector<std::string>;
using Entry = std::map<std::string, std::string>;

// An absent key reads as an empty string, so callers handle a fact left out of the record like an
// empty one.
std::string Member(const Entry& entry, const std::string& key) {
    const auto found = entry.find(key);
    return found != entry.end() ? found->second : std::string();
}

// "2026-05-01 10:00:00" of "2026-05-01T10:00:00Z".
std::string ShownTime(std::string time) {
    // The length is tested first, so index 10 and back() exist; text of another shape is shown
    // unchanged.
    if (time.size() == 20 && time[10] == 'T' && time.back() == 'Z') {
        time[10] = ' ';
        time.pop_back();
    }
    return time;
}

std::string OrDash(const std::string& text) {
    return text.empty() ? "-" : text;
}

// The stick by its label (else its device's model), with its file system's UUID.
std::string StickOf(const Entry& entry) {
    std::string name = Member(entry, "label");
    if (name.empty()) name = Member(entry, "model");
    const std::string uuid = Member(entry, "uuid");
    // Label TORVIX with UUID 12AB-34CD gives "TORVIX (12AB-34CD)", the UUID alone stands without
    // brackets, and neither gives "-".
    if (uuid.empty()) return OrDash(name);
    return name.empty() ? uuid : name + " (" + uuid + ")";
}

Row RowOf(const Entry& entry, lang::LanguageId language) {
    const std::string drive = Member(entry, "drive"), target = Member(entry, "target");
    std::string result = Member(entry, "message");
    // The map holds text, so the flag is compared as a word; an entry without it counts as not
    // ejected.
    if (Member(entry, "ejected") == "true") {
        result += ' ';
        result += lang::TerminalText(lang::TTX_EJECTED_MARK, language);
    }
    Row row = {ShownTime(Member(entry, "time")),
               Member(entry, "command"),
               target.starts_with(drive) ? target : drive + " " + target,
               StickOf(entry),
               OrDash(Member(entry, "fingerprint").substr(0, 16)),
               Member(entry, "files"),
               result};
    // Escaping comes before the widths are measured, so the padding fits the text really printed
    // and a line break in a label can't split the row.
    for (std::string& cell : row) cell = EscapeControls(cell);
    return row;
}

// Characters as the terminal counts them: UTF-8 continuation bytes take no column.
std::size_t Columns(const std::string& text) {
    std::size_t columns = 0;
    // A byte of the form 10xxxxxx continues a character: "ü" is C3 BC, and BC & C0 is 80, so the
    // two bytes count as one column.
    for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
    return columns;
}

// Every column as wide as its widest cell, two blanks apart; the last one as it is.
void PrintTable(const std::vector<Row>& rows) {
    // Needs at least one row, and no row longer than the first, which sets the number of widths.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], Columns(row[column]));
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            // The width is the column's maximum, so the subtraction can't wrap: a cell of 4 in a
            // column of 7 gets 3 + 2 = 5 blanks.
            line += row[column];
            if (column + 1 < row.size())
                line += std::string(widths[column] - Columns(row[column]) + 2, ' ');
        }
        platform::WriteText(stdout, line + "\n");
    }
}

}  // namespace

// The last entries of the record: as a table, or the lines as they are stored.
int RunHistory(const Arguments& arguments, lang::LanguageId language) {
    const char* program = NativeCommandLineStyle().program;
    const std::string path = ChooseStickRecord(arguments.recordFile, false).Path();
    if (path.empty()) {
        platform::WriteText(stderr, std::string(program) + ": " +
                                        lang::TerminalText(lang::TTX_NO_RECORD_FOLDER, language) +
                                        "\n");
        return kExitFailed;
    }
    const platform::RecordTail tail = platform::ReadRecordTail(path, arguments.historyCount);
    if (tail.problem) {
        platform::WriteText(stderr, std::string(program) + ": " +
                                        lang::TerminalText(lang::TTX_RECORD_UNREADABLE, language,
                                                           {EscapeControls(*tail.problem)}) +
                                        "\n");
        return kExitFailed;
    }
    // The stored lines go out before any parsing, so even a line the table would have to skip is
    // passed on.
    if (arguments.json) {
        for (const std::string& line : tail.lines) platform::WriteText(stdout, line + "\n");
        return kExitCompleted;
    }
    std::vector<Row> rows(1);
    for (const lang::TerminalTextId column :
         {lang::TTX_COLUMN_TIME, lang::TTX_COLUMN_COMMAND, lang::TTX_COLUMN_DRIVE,
          lang::TTX_COLUMN_STICK, lang::TTX_COLUMN_PACKAGE, lang::TTX_COLUMN_FILES,
          lang::TTX_COLUMN_RESULT})
        rows.front().push_back(lang::TerminalText(column, language));
    std::size_t unreadable = 0;
    for (const std::string& line : tail.lines) {
        // A line that can't be parsed is counted and skipped; it neither stops the table nor
        // changes the exit code.
        if (const auto entry = ReadFlatJson(line)) {
            rows.push_back(RowOf(*entry, language));
        } else {
            ++unreadable;
        }
    }
    // One row means titles only, so no table is printed.
    if (rows.size() > 1) PrintTable(rows);
    if (unreadable > 0)
        platform::WriteText(stderr, std::string(program) + ": " +
                                        lang::TerminalText(lang::TTX_RECORD_LINES_UNREADABLE,
                                                           language, {std::to_string(unreadable)}) +
                                        "\n");
    // Tests the lines read, not the rows, so a record holding only unreadable lines isn't reported
    // as empty.
    if (tail.lines.empty())
        platform::WriteText(stderr, lang::TerminalText(lang::TTX_NOTHING_RECORDED, language,
                                                       {EscapeControls(path)}) +
                                        "\n");
    return kExitCompleted;
}

}  // namespace cli
