/*
 * Appends lines to a record file and chooses which file that is. An empty path_ stands for keeping
 * no record, so callers can call Append without asking first. ChooseStickRecord sets the path and
 * whether it is the default place, which Append passes on with each line.
 */
#include "cli/StickRecord.h"

#include <cstdio>

#include "cli/CommandLineStyle.h"
#include "cli/ShownText.h"
#include "lang/TerminalTexts.h"
#include "platform/Console.h"
#include "platform/RecordFile.h"

namespace cli {

// Tries to write every line, even after an earlier one failed; told_ silences only the repeated
// message. The flag belongs to the object, so a fresh record tells its first problem again.
void StickRecord::Append(const std::string& line, lang::LanguageId language) {
    if (path_.empty()) return;
    const auto problem = platform::AppendRecordLine(path_, line, defaultPlace_);
    if (!problem || told_) return;
    told_ = true;
    // The problem's text is escaped because it may quote outside text, such as a path, whose
    // control characters would otherwise act on the terminal.
    platform::WriteText(stderr, std::string(NativeCommandLineStyle().program) + ": " +
                                    lang::TerminalText(lang::TTX_RECORD_NOT_KEPT, language,
                                                       {EscapeControls(*problem)}) +
                                    "\n");
}

// The order gives `none` precedence over a named file, and a named file over the default one. Only
// the default path is marked as such.
StickRecord ChooseStickRecord(const std::optional<std::string>& file, bool none) {
    if (none) return {};
    if (file) return {*file, false};
    std::string path = platform::DefaultRecordPath();
    // An empty default path becomes the record that keeps nothing, not an error, so the command
    // goes on without one.
    if (path.empty()) return {};
    return {std::move(path), true};
}

}  // namespace cli
