#pragma once

#include <string>

#include "lang/LanguageTable.h"
#include "update/ManifestFile.h"

namespace update {

// What a verify found of one stick against the package.
enum class StickVerdict {
    Holds,           // every file of the package's manifest reads back from the stick as packaged
    PackageUnread,   // the package cannot be read whole
    Unreachable,     // the stick's folder does not open
    Busy,            // another run holds the stick
    NoManifest,      // the stick holds no verup.inf
    OtherPackage,    // the stick's verup.inf is not the package's
    FileMissing,     // a listed file is not on the stick
    FileShort,       // it reads back shorter than packaged
    FileDifferent,   // other bytes, more bytes, or no plain file
    FileUnreadable,  // it does not open or read back
    Stopped,         // the front-end asked the verify to stop
};

struct VerifyOutcome {
    StickVerdict verdict = StickVerdict::PackageUnread;
    std::string name;  // the listed name that differs or did not read
    // PackageUnread: how the package's manifest loaded (Read when a listed file did not read).
    ManifestLoad manifest = ManifestLoad::Read;
    std::string fingerprint;  // the package's, once it was read whole
};

// The sentence for an outcome in the language: the stick holds the package, or what differs; names
// escaped by the caller.
std::string DescribeVerifyOutcome(const VerifyOutcome& outcome, lang::LanguageId language);

}  // namespace update
