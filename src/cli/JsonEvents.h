#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/JsonObject.h"
#include "cli/TargetProgress.h"
#include "lang/LanguageTable.h"
#include "platform/Eject.h"

namespace cli {

// The package as the command read it at its start, as the started event names it.
struct StartPackage {
    std::string_view fingerprint;  // empty when it could not be read whole
    int files = 0;
};

// The JSON line of one event of a drive being written (--json):
//   {"target":FOLDER,"drive":"E:\\","event":EVENT,["file":NAME,]["files":N,]"bytes":N,
//    "checked":N,"total":N[,"phase":PHASE][,"fingerprint":HEX][,"message":TEXT,"code":CODE
//    [,"detail":TEXT]]}
// EVENT is started, file, progress, verified, done, failed or stopped; "file" names the file of a
// file or verified event; "bytes" are the package's bytes on the stick, "checked" those read back
// from it, of "total"; a running copy's PHASE is writing or verifying. The three ends carry the
// message in the chosen language and a code that stays the same in every language: completed,
// stopped, or why the copy failed, with a sentence of what more is known of a failure where there
// is one. The started event names the package as it was when the command started and its files,
// done the package the copy wrote.
std::string JsonEventLine(std::string_view drive, std::string_view folder,
                          const TargetProgress& target, std::string_view event,
                          std::string_view file, std::string_view completedText,
                          const StartPackage& start, lang::LanguageId language);

// Adds the end of a drive's copy: the message in `language` (`completedText` for a complete one),
// the code and the detail, as the end events carry them; nothing while the drive is being written.
void AddJsonEnd(JsonObject& object, const TargetProgress& target, std::string_view completedText,
                lang::LanguageId language);

// How the drives of a command ended, in numbers.
struct Tally {
    std::size_t completed = 0;
    std::size_t failed = 0;
    std::size_t stopped = 0;
};

// "Sticks written: 2 completed, 1 failed, 0 stopped." ("Sticks checked:" for a verify) in
// `language`.
std::string TallyText(const Tally& tally, bool verify, lang::LanguageId language);

// The JSON line that ends `copy`, `verify` and `watch`:
//   {"event":"summary","completed":N,"failed":N,"stopped":N}
std::string JsonSummaryLine(const Tally& tally);

// The JSON line of a stick ejected after its complete copy:
//   {"target":FOLDER,"drive":"E:\\","event":"ejected","removable":true|false
//    [,"code":CODE,"detail":TEXT]}
// with, when it is not safe to pull, why as a word that stays the same (platform/Eject.h) and
// as a sentence.
std::string JsonEjectLine(std::string_view drive, std::string_view folder,
                          const platform::EjectOutcome& outcome, lang::LanguageId language);

}  // namespace cli
