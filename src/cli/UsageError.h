#pragma once

#include <string>
#include <string_view>

#include "cli/CommandLineStyle.h"
#include "lang/LanguageTable.h"

namespace cli {

// A usage error as the program prints it on standard error: what is wrong in one line, then where
// the help of the command used is ("quintrel: ...\nTry 'quintrel copy --help'.\n"), so that the
// line that matters stays on the screen. `command` is empty when the command line named none.
std::string UsageErrorText(std::string_view what, std::string_view command,
                           const CommandLineStyle& style, lang::LanguageId language);

}  // namespace cli
