#pragma once

#include <string>
#include <string_view>

#include "cli/JsonObject.h"
#include "cli/TargetProgress.h"
#include "platform/Eject.h"

namespace cli {

// The JSON line of one event of a drive being written (--json):
//   {"target":FOLDER,"drive":"E:\\","event":EVENT,["file":NAME,]"bytes":N,"total":N
//    [,"fingerprint":HEX][,"message":TEXT,"code":CODE[,"detail":TEXT]]}
// EVENT is started, file, progress, verified, done, failed or stopped; "file" names the file of a
// file or verified event; the three ends carry the message in the chosen language and a code that
// stays the same in every language: completed, stopped, or why the copy failed, with a sentence
// of what more is known of a failure where there is one. The started event names the package as
// it was when the command started (`startFingerprint`), done the package the copy wrote.
std::string JsonEventLine(std::string_view drive, std::string_view folder,
                          const TargetProgress& target, std::string_view event,
                          std::string_view file, std::string_view completedText,
                          std::string_view startFingerprint);

// Adds the end of a drive's copy: the message in the chosen language, the code and the detail,
// as the end events carry them; nothing while the drive is being written.
void AddJsonEnd(JsonObject& object, const TargetProgress& target, std::string_view completedText);

// The JSON line of a stick ejected after its complete copy:
//   {"target":FOLDER,"drive":"E:\\","event":"ejected","removable":true|false
//    [,"code":CODE,"detail":TEXT]}
// with, when it is not safe to pull, why as a word that stays the same (platform/Eject.h) and
// as a sentence.
std::string JsonEjectLine(std::string_view drive, std::string_view folder,
                          const platform::EjectOutcome& outcome);

}  // namespace cli
