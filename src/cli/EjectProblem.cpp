/*
 * Chooses the sentence for a failed eject by the outcome's code and fills in the device, folders
 * or system words it carries, each passed through OneLineMessage first.
 */
#include "cli/EjectProblem.h"

#include <string_view>

#include "cli/ShownText.h"
#include "lang/TerminalTexts.h"

namespace cli {

std::string EjectProblemText(const platform::EjectOutcome& outcome, lang::LanguageId language) {
    // As a string_view the code is compared by its text, not by its address.
    const std::string_view code = outcome.code;
    if (code == platform::kEjectRetargeted)
        return lang::TerminalText(
            lang::TTX_EJECT_RETARGETED, language,
            {OneLineMessage(outcome.leadsTo), OneLineMessage(outcome.folder)});
    if (code == platform::kEjectMoved)
        return lang::TerminalText(lang::TTX_EJECT_MOVED, language,
                                  {OneLineMessage(outcome.device), OneLineMessage(outcome.folder)});
    // With no device named there is nothing to fill in, so a sentence without a gap is used.
    if (code == platform::kEjectUnknownDevice)
        return outcome.device.empty() ? lang::TerminalText(lang::TTX_DEVICE_UNTOLD, language)
                                      : lang::TerminalText(lang::TTX_EJECT_UNKNOWN_DEVICE, language,
                                                           {OneLineMessage(outcome.device)});
    // Any other code ends here.
    return lang::TerminalText(lang::TTX_EJECT_REFUSED, language,
                              {OneLineMessage(outcome.systemWords)});
}

}  // namespace cli
