#include "cli/UsageError.h"

#include "cli/ShownText.h"

namespace cli {

std::string UsageErrorText(std::string_view what, std::string_view command,
                           const CommandLineStyle& style) {
    const std::string program = style.program;
    const std::string help = command.empty() ? program : program + " " + std::string(command);
    return program + ": " + OneLineMessage(what) + "\nTry '" + help + " --help'.\n";
}

}  // namespace cli
