// The executable's path on the headless platform, as tests set it.

#include "platform/AppPath.h"
#include "platform/headless/TestState.h"

namespace platform {

std::string ExecutablePath() {
    return headless::GetState().executablePath;
}

}  // namespace platform
