/*
 * Looks up the colour opt-out in the environment on each call.
 */
#include "platform/Console.h"

#include <cstdlib>

namespace platform {

// Tests only for presence, so NO_COLOR=0 also returns true.
bool NoColourAsked() {
    return std::getenv("NO_COLOR") != nullptr;
}

}  // namespace platform
