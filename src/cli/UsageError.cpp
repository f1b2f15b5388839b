/*
 * Builds the two lines of a usage error: the program's name with what is wrong, then the
 * translated hint that names the help to ask for.
 */
#include "cli/UsageError.h"

#include "cli/ShownText.h"
#include "lang/CommandLineTexts.h"

namespace cli {

std::string UsageErrorText(std::string_view what, std::string_view command,
                           const CommandLineStyle& style, lang::LanguageId language) {
    const std::string program = style.program;
    // With the program "quintrel" and the command "copy" the hint names "quintrel copy"; with no
    // command it names "quintrel" alone, so no stray blank stands before --help.
    const std::string help = command.empty() ? program : program + " " + std::string(command);
    // `what` may quote words of the command line, so it is made one line with its control
    // characters escaped. The line feeds added here are then the only ones that end a line in it.
    return program + ": " + OneLineMessage(what) + "\n" +
           lang::CommandLineText(lang::CLT_TRY_HELP, language, {help}) + "\n";
}

}  // namespace cli
