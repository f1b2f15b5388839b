#include "update/VerifyOutcome.h"

#include "update/Manifest.h"

namespace update {

std::string DescribeVerifyOutcome(const VerifyOutcome& outcome) {
    std::string manifest;
    AppendManifestName(manifest);
    switch (outcome.verdict) {
        case StickVerdict::Holds:
            return kStickHoldsPackageText;
        case StickVerdict::PackageUnread:
            return outcome.manifest != ManifestLoad::Read
                       ? DescribeManifestFailure(outcome.manifest).text
                       : outcome.name + " of the package cannot be read.";
        case StickVerdict::Unreachable:
            return "The stick cannot be opened.";
        case StickVerdict::Busy:
            return "The stick is busy: another copy or check holds it.";
        case StickVerdict::NoManifest:
            return "The stick holds no " + manifest + ".";
        case StickVerdict::OtherPackage:
            return "The stick holds another package: its " + manifest + " is not this one's.";
        case StickVerdict::FileMissing:
            return outcome.name + " is missing on the stick.";
        case StickVerdict::FileShort:
            return outcome.name + " on the stick is shorter than in the package.";
        case StickVerdict::FileDifferent:
            return outcome.name + " on the stick differs from the package.";
        case StickVerdict::FileUnreadable:
            return outcome.name + " cannot be read back from the stick.";
        case StickVerdict::Stopped:
            break;
    }
    return "Stopped before the check was complete.";
}

}  // namespace update
