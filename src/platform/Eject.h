#pragma once

#include <string>

namespace platform {

// What came of making a stick safe to pull.
struct EjectOutcome {
    bool removable = false;  // unmounted, and powered off where the system can: safe to pull
    std::string problem;     // why not, in the system's words, when it is not
};

// Unmounts the removable drive whose root is `root` (its mount folder, or on Windows a drive root
// such as E:\) and powers it off, as a user without administrator rights may. Blocks until the
// system has answered.
EjectOutcome EjectDrive(const std::string& root);

}  // namespace platform
