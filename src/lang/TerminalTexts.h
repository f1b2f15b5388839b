#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "lang/LanguageTable.h"

namespace lang {

// The terminal's own sentences: the details under a failure, the verify's findings, the stop, the
// tally, the notices and the words of the live line. %1 to %9 stand for the values the caller
// fills in; a language may put them in any order.
enum TerminalTextId : int {
    TTX_PACKAGE_CHANGED,          // the package changed under the copy
    TTX_ONE_STICK_FILE,           // two listed names are one file on the stick
    TTX_STICK_CHANGED,            // a stick file changed after its read-back
    TTX_WRITE_PROTECTED,          // the stick is mounted read-only
    TTX_FOLDER_NOT_WRITABLE,      // the user may not write the target folder
    TTX_NO_ROOM,                  // %1 the package's size, %2 the stick's free room
    TTX_SYSTEM_SAYS,              // %1 the system's word
    TTX_STICK_BEING_WRITTEN,      // another copy holds the stick
    TTX_PROCESS_ENDED,            // %1 how the copy process ended
    TTX_PROCESS_NOT_STARTED,      // in place of a result
    TTX_PROCESS_NO_RESULT,        // in place of a result
    TTX_COPY_STOPPED,             // in place of a result
    TTX_CHECK_STOPPED,            // a verify stopped
    TTX_STICK_HOLDS_PACKAGE,      // a verify's success
    TTX_PACKAGE_FILE_UNREAD,      // %1 the listed name
    TTX_STICK_UNREACHABLE,        //
    TTX_STICK_BUSY,               // another copy or check holds the stick
    TTX_NO_MANIFEST,              // %1 the manifest's name
    TTX_OTHER_PACKAGE,            // %1 the manifest's name
    TTX_FILE_MISSING,             // %1 the listed name
    TTX_FILE_SHORT,               // %1 the listed name
    TTX_FILE_DIFFERENT,           // %1 the listed name
    TTX_FILE_UNREADABLE,          // %1 the listed name
    TTX_WRITTEN_TALLY,            // %1 completed, %2 failed, %3 stopped
    TTX_CHECKED_TALLY,            // %1 completed, %2 failed, %3 stopped
    TTX_WAITING,                  // watch before any stick
    TTX_STOPPING,                 // after Ctrl+C
    TTX_NOT_WRITTEN,              // %1 the folder, %2 why
    TTX_PACKAGE,                  // %1 the whole fingerprint
    TTX_PACKAGE_WRITTEN,          // %1 the fingerprint's first digits
    TTX_OTHER_PACKAGE_WRITTEN,    // %1 the fingerprint's first digits
    TTX_NOT_EJECTED,              // %1 the system's reason
    TTX_DEVICE_UNTOLD,            // why a stick is not ejected
    TTX_WRITING,                  // the live line's phase
    TTX_VERIFYING,                // the live line's phase
    TTX_TIME_LEFT,                // %1 the time
    TTX_DONE,                     // a stick's live line once it ended well
    TTX_EJECTING,                 // after "done": its eject runs
    TTX_SAFE_TO_PULL,             // after "done": it was ejected
    TTX_NOT_EJECTED_STATE,        // after "done": it stays mounted
    TTX_FAILED,                   // a stick's live line once it failed, before the reason
    TTX_STOPPED,                  // a stick's live line once it was stopped
    TTX_EJECT_REFUSED,            // %1 the system's words
    TTX_EJECT_UNKNOWN_DEVICE,     // %1 the device as the system names it
    TTX_EJECT_MOVED,              // %1 the device, %2 the folder it was written at
    TTX_EJECT_RETARGETED,         // %1 where the target leads now, %2 the folder written
    TTX_ALL_LETTERS_TAKEN,        // why an arriving stick is not written
    TTX_LETTER_BELOW_E,           // why an arriving drive is not written
    TTX_NOT_A_DRIVE_ROOT,         // %1 the target, %2 the program's name
    TTX_NO_RECORD_FOLDER,         // history without a place for the record
    TTX_RECORD_UNREADABLE,        // %1 the system's words
    TTX_RECORD_LINES_UNREADABLE,  // %1 how many lines
    TTX_NOTHING_RECORDED,         // %1 the record's path
    TTX_NO_REMOVABLE_DRIVE,       // list without drives
    TTX_RECORD_NOT_KEPT,          // %1 the system's words
    TTX_CANNOT_WATCH,             // watch when arrivals cannot be heard
    TTX_COLUMN_TIME,              // history's column
    TTX_COLUMN_COMMAND,           // history's column
    TTX_COLUMN_DRIVE,             // history's column
    TTX_COLUMN_STICK,             // history's column
    TTX_COLUMN_PACKAGE,           // history's column
    TTX_COLUMN_FILES,             // history's column
    TTX_COLUMN_RESULT,            // history's column
    TTX_EJECTED_MARK,             // after a result in history
    TTX_CANNOT_RUN_COMMAND,       // %1 why
    TTX_OWN_FOLDER_UNKNOWN,       // why a command cannot run
    TTX_CANNOT_START,             // %1 the program, %2 the system's words
    TTX_RUNS_COMMANDS_OF,         // %1 this program, %2 the program it serves
    TTX_COUNT,
};

// The constant UTF-8 text of one slot, its placeholders unfilled. A language outside 0..10 reads
// as English.
const char* TerminalPattern(TerminalTextId text, LanguageId language);

// The text with its placeholders filled (FillPlaceholders).
std::string TerminalText(TerminalTextId text, LanguageId language,
                         std::initializer_list<std::string_view> values = {});

}  // namespace lang
