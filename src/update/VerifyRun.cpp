/*
 * Compares a stick with a package, file by file, and stops at the first difference. RunVerify
 * takes hold of the drive, reads the package for its sizes and digests, and then reads each stick
 * file back against them, with the manifest in slot 0 first. Each comparison gives a Match, which
 * is turned into the verdict according to whether the file was the manifest. The report hears of
 * progress and is polled for a stop throughout.
 */
#include "update/VerifyRun.h"

#include "platform/DriveHold.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "update/PackageContents.h"
#include "update/ReadBack.h"
#include "update/StickName.h"

namespace update {

namespace {

enum class Match { Same, Missing, Short, Different, Unreadable, Stopped };

// How the stick's file at `path` compares with a package file of `size` bytes and `digest`. The
// stick's entry is opened for reading only, through the held folder and no link.
Match CompareStickFile(const std::string& path, std::uint64_t size, const platform::Digest& digest,
                       VerifyReport& report) {
    const platform::PathStatus entry = platform::QueryStickEntry(path);
    // Asked before existence, so a link counts as a difference whatever the entry says about
    // existing.
    if (entry.link) return Match::Different;
    if (!entry.exists) return Match::Missing;
    if (!entry.regular) return Match::Different;
    platform::File file;
    if (!file.Open(path, platform::File::Mode::Read)) return Match::Unreadable;
    const ReadBack back = ReadBackFile(file, size, [&report](std::size_t bytes) {
        report.BytesRead(bytes);
        return !report.StopRequested();
    });
    // A stop and a failed read both leave read false, so the report is asked again to tell them
    // apart; a front-end that wants a stop must go on answering true.
    if (!back.read) return report.StopRequested() ? Match::Stopped : Match::Unreadable;
    // The read breaks off past `size`, so a longer file ends up as Different: with 1 MiB packaged
    // and 3 MiB on the stick, it ends after the second block with a length of 2 MiB.
    if (back.length < size) return Match::Short;
    return back.length == size && back.digest == digest ? Match::Same : Match::Different;
}

// A manifest that is short or differs means another package, while an unreadable one gets the same
// verdict as any other file.
StickVerdict VerdictOf(Match match, bool manifest) {
    switch (match) {
        case Match::Same:
            return StickVerdict::Holds;
        case Match::Missing:
            return manifest ? StickVerdict::NoManifest : StickVerdict::FileMissing;
        case Match::Short:
            return manifest ? StickVerdict::OtherPackage : StickVerdict::FileShort;
        case Match::Different:
            return manifest ? StickVerdict::OtherPackage : StickVerdict::FileDifferent;
        case Match::Unreadable:
            return StickVerdict::FileUnreadable;
        case Match::Stopped:
            break;
    }
    return StickVerdict::Stopped;
}

}  // namespace

VerifyOutcome RunVerify(const std::string& packageDir, const std::string& stickRoot,
                        VerifyReport& report) {
    VerifyOutcome outcome;
    // Held as a copy run holds it: no run writes the stick while it is read.
    platform::DriveHold hold;
    switch (hold.Take(stickRoot)) {
        case platform::DriveHold::Outcome::Held:
            break;
        case platform::DriveHold::Outcome::Busy:
            outcome.verdict = StickVerdict::Busy;
            return outcome;
        case platform::DriveHold::Outcome::Unreachable:
            outcome.verdict = StickVerdict::Unreachable;
            return outcome;
    }
    const PackageContents package = ReadPackage(packageDir);
    if (!package.Whole()) {
        // The verdict is still the default, PackageUnread, so only its details are filled in.
        outcome.manifest = package.manifest;
        outcome.name = package.names[package.unread];
        return outcome;
    }
    outcome.fingerprint = package.Fingerprint();
    // A listed name that is the manifest's own on the stick is the manifest, read first.
    const auto isManifestItself = [&package](int i) {
        // Slot 0 is excepted, since otherwise the manifest would match itself and never be
        // compared.
        return i > 0 && LandsOnManifest(package.names[i]);
    };
    std::uint64_t totalBytes = 0;
    // Leaves out the same slots as the loop below, so that the total fits the files read. It
    // counts packaged sizes, so a longer file on the stick can report more bytes than its share.
    for (int i = 0; i < package.count; ++i)
        if (!isManifestItself(i)) totalBytes += package.sizes[i];
    report.VerifyStarted(totalBytes);
    for (int i = 0; i < package.count; ++i) {
        if (isManifestItself(i)) continue;
        const std::string& name = package.names[i];
        // A stop between files leaves outcome.name empty; one in the middle of a file leaves that
        // file's name there.
        if (report.StopRequested()) {
            outcome.verdict = StickVerdict::Stopped;
            return outcome;
        }
        report.FileStarted(name);
        const Match match =
            CompareStickFile(stickRoot + name, package.sizes[i], package.digests[i], report);
        if (match == Match::Same) {
            report.FileSame(name);
            continue;
        }
        // Slot 0 is the manifest, so a stick with another package is told apart before its other
        // files are read.
        outcome.verdict = VerdictOf(match, i == 0);
        outcome.name = name;
        return outcome;
    }
    outcome.verdict = StickVerdict::Holds;
    return outcome;
}

}  // namespace update
