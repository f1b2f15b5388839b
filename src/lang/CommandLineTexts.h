#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "lang/LanguageTable.h"

namespace lang {

// The command line's own words: its help (the descriptions of the commands and options, the
// headings, the notes under the examples) and its usage errors. Names of commands and options,
// and the words that stand for values (TARGET, DIR, FILE), are the same in every language.
enum CommandLineTextId : int {
    CLT_ABOUT,                  // the help's first line
    CLT_USAGE,                  // heading of the usage line
    CLT_OPTIONS_WORD,           // the usage line's stand-in for options
    CLT_COMMAND_WORD,           // the usage line's stand-in for the command
    CLT_OPTIONS,                // heading of the options
    CLT_COMMANDS,               // heading of the commands
    CLT_ARGUMENTS,              // heading of the arguments
    CLT_REQUIRED,               // after an argument that must be given
    CLT_EXCLUDES,               // before the options an option excludes
    CLT_HELP_OPTION,            // -h, --help
    CLT_PACKAGE_OPTION,         // --package DIR
    CLT_LANGUAGE_OPTION,        // --language ID
    CLT_JSON_OPTION,            // --json
    CLT_VERSION_OPTION,         // --version
    CLT_BELL_OPTION,            // --bell
    CLT_RECORD_OPTION,          // --record FILE of the commands that write
    CLT_NO_RECORD_OPTION,       // --no-record
    CLT_TARGET_ARGUMENT,        // TARGET
    CLT_ANY_FOLDER_OPTION,      // --any-folder
    CLT_EJECT_OPTION,           // --eject
    CLT_COUNT_OPTION,           // history -n, --count N
    CLT_HISTORY_RECORD_OPTION,  // history --record FILE
    CLT_COPY_COMMAND,           // copy
    CLT_VERIFY_COMMAND,         // verify
    CLT_LIST_COMMAND,           // list
    CLT_WATCH_COMMAND,          // watch
    CLT_HISTORY_COMMAND,        // history
    CLT_EXAMPLE,                // heading of one example
    CLT_EXAMPLES,               // heading of the examples
    CLT_OPENS_WINDOW,           // %1 the program
    CLT_SEE_MANUAL,             // %1 the program
    CLT_EXIT_STATUSES,          // the program's exit statuses
    CLT_TARGET_NOTE_FOLDERS,    // %1 the program; Linux
    CLT_TARGET_NOTE_LETTERS,    // %1 the program; Windows
    CLT_VERIFY_NOTE,            // verify's help
    CLT_TRY_HELP,               // %1 the command
    CLT_NOT_EXPECTED,           // %1 the words
    CLT_COMMAND_REQUIRED,       // no command given
    CLT_TARGET_REQUIRED,        // no target given
    CLT_VALUE_MISSING,          // %1 the option
    CLT_GIVEN_TWICE,            // %1 the option
    CLT_RECORD_EXCLUDES,        // --record with --no-record
    CLT_NOT_A_LANGUAGE,         // %1 the value, %2 the highest id
    CLT_NOT_A_FOLDER,           // %1 the path
    CLT_NOT_A_COUNT,            // %1 the value, %2 the highest count
    CLT_AT_MOST_TARGETS,        // %1 the most
    CLT_SAME_STICK,             // %1 and %2 the targets
    CLT_COUNT,
};

// The constant UTF-8 text of one slot, its placeholders unfilled. A language outside 0..10 reads
// as English.
const char* CommandLinePattern(CommandLineTextId text, LanguageId language);

// The text with its placeholders filled (FillPlaceholders).
std::string CommandLineText(CommandLineTextId text, LanguageId language,
                            std::initializer_list<std::string_view> values = {});

}  // namespace lang
