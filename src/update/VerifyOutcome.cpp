/*
 * Turns the outcome of a verify into one sentence for the user. Verdicts about a listed file put
 * the outcome's name into the text, and those about the stick's manifest put the manifest's file
 * name there. An unread package gets a text that depends on how its manifest loaded.
 */
#include "update/VerifyOutcome.h"

#include "lang/TerminalTexts.h"
#include "update/Manifest.h"

namespace update {

std::string DescribeVerifyOutcome(const VerifyOutcome& outcome, lang::LanguageId language) {
    using lang::TerminalText;
    std::string manifest;
    AppendManifestName(manifest);
    switch (outcome.verdict) {
        case StickVerdict::Holds:
            return TerminalText(lang::TTX_STICK_HOLDS_PACKAGE, language);
        case StickVerdict::PackageUnread:
            // Once the manifest has loaded, it was a listed file that failed, and outcome.name
            // tells which; otherwise the manifest's own failure is described.
            return outcome.manifest != ManifestLoad::Read
                       ? DescribeManifestFailure(outcome.manifest).text
                       : TerminalText(lang::TTX_PACKAGE_FILE_UNREAD, language, {outcome.name});
        case StickVerdict::Unreachable:
            return TerminalText(lang::TTX_STICK_UNREACHABLE, language);
        case StickVerdict::Busy:
            return TerminalText(lang::TTX_STICK_BUSY, language);
        case StickVerdict::NoManifest:
            return TerminalText(lang::TTX_NO_MANIFEST, language, {manifest});
        case StickVerdict::OtherPackage:
            return TerminalText(lang::TTX_OTHER_PACKAGE, language, {manifest});
        case StickVerdict::FileMissing:
            return TerminalText(lang::TTX_FILE_MISSING, language, {outcome.name});
        case StickVerdict::FileShort:
            return TerminalText(lang::TTX_FILE_SHORT, language, {outcome.name});
        case StickVerdict::FileDifferent:
            return TerminalText(lang::TTX_FILE_DIFFERENT, language, {outcome.name});
        case StickVerdict::FileUnreadable:
            return TerminalText(lang::TTX_FILE_UNREADABLE, language, {outcome.name});
        case StickVerdict::Stopped:
            // Leaves the switch for the return below, which also covers a value outside the
            // enumerators.
            break;
    }
    return TerminalText(lang::TTX_CHECK_STOPPED, language);
}

}  // namespace update
