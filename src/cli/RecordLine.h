#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "cli/TargetProgress.h"
#include "lang/LanguageTable.h"
#include "platform/KnownStick.h"

namespace cli {

// What the record keeps of one stick that a command wrote (or tried to).
struct RecordedStick {
    std::chrono::system_clock::time_point time;  // when its result was known
    std::string_view command;                    // copy, watch ...
    std::string_view drive;                      // its root as the messages name it, E:\.
    std::string_view folder;                     // the target written
    platform::KnownStick stick;                  // what the system knows of the stick
    std::string_view fingerprint;                // the package as the command started; may be empty
    std::string_view completedText;              // "Copying was completed." in the chosen language
    lang::LanguageId language = lang::LNG_EN;    // that of the other messages
    bool ejected = false;                        // unmounted after the copy, safe to pull
};

// One line of the record:
//   {"time":"2026-05-01T10:00:00Z","command":CMD,"target":FOLDER,"drive":"E:\\"
//    [,"label":TEXT][,"uuid":TEXT][,"model":TEXT][,"size":N]
//    [,"fingerprint":HEX],"files":N,"bytes":N,"total":N,"message":TEXT,"code":CODE
//    [,"detail":TEXT],"ejected":BOOL}
// Facts that are not known are left out. The fingerprint is the package a complete copy wrote,
// else the package the command set out to write.
std::string RecordLine(const RecordedStick& recorded, const TargetProgress& target);

// A moment in UTC in ISO 8601, to the second: "2026-05-01T10:00:00Z".
std::string UtcTimeText(std::chrono::system_clock::time_point time);

}  // namespace cli
