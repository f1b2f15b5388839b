#pragma once

#include "lang/CommandLineTexts.h"

namespace cli {

// How the command line reads on one system: the program's name as people type it there, examples
// with that system's own paths, what a target is there, whether it has a manual page and whether
// `/?` asks for help.
struct CommandLineStyle {
    const char* program;
    const char* examples;        // for the whole program, a command line each
    const char* copyExamples;    // for `copy`
    const char* verifyExamples;  // for `verify`
    const char* watchExample;    // for `watch`
    lang::CommandLineTextId targetNote;
    bool manualPage;
    bool slashQuestionIsHelp;
};

extern const CommandLineStyle kPosixStyle;
extern const CommandLineStyle kWindowsStyle;

// The style of the system the program was built for.
const CommandLineStyle& NativeCommandLineStyle();

}  // namespace cli
