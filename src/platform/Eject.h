#pragma once

#include <string>
#include <utility>

#include "platform/DriveHold.h"

namespace platform {

// Why a stick was not ejected, as a word that stays the same in every language and release:
inline constexpr const char* kEjectRefused = "refused";  // the system did not, or cannot be asked
inline constexpr const char* kEjectUnknownDevice = "unknown-device";  // no drive is that device
inline constexpr const char* kEjectMoved = "moved";  // the device is not mounted where it was held
// The target named leads to another folder now than the one written.
inline constexpr const char* kEjectRetargeted = "retargeted";

// What came of making a stick safe to pull: when it is not, why, as one of the words above and
// the facts that the front-end's sentence in the user's language names.
struct EjectOutcome {
    bool removable = false;   // unmounted, and powered off where the system can: safe to pull
    std::string code;         // why not
    std::string device;       // the stick written, as the system names its device
    std::string folder;       // where it was written
    std::string leadsTo;      // kEjectRetargeted: the folder the target leads to now
    std::string systemWords;  // kEjectRefused: what the system said, in its own words

    // Not ejected, for `why` (one of the words above), with what the system said.
    EjectOutcome& Refused(const char* why, std::string words = {}) {
        code = why;
        systemWords = std::move(words);
        return *this;
    }
};

// The outcome for the stick `held`, before it is known.
inline EjectOutcome OutcomeFor(const HeldDevice& held) {
    EjectOutcome outcome;
    outcome.device = held.device;
    outcome.folder = held.folder;
    return outcome;
}

// Unmounts the removable drive that a copy run held (DriveHold::Device) and powers it off, as a
// user without administrator rights may: that device alone, only while `target` (the folder the
// copy was asked to write) still leads to the folder it was held through, and only while the
// device is still mounted there: a stick the user would pull by the target's name is the one
// ejected, or none. The device is found in the system's own lists, never by looking at a path on
// the drive, which a hung stick would not answer. Blocks until the system has answered.
EjectOutcome EjectDrive(const HeldDevice& held, const std::string& target);

}  // namespace platform
