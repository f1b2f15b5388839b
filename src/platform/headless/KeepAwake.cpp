// The request to stay awake, recorded for the tests.

#include "platform/KeepAwake.h"
#include "platform/headless/TestState.h"

namespace platform {

KeepAwake::KeepAwake() {
    hold_ = static_cast<std::intptr_t>(headless::GetState().awakeHistory.size());
    headless::GetState().awakeHistory.push_back(true);
}

KeepAwake::~KeepAwake() {
    headless::GetState().awakeHistory.push_back(false);
}

}  // namespace platform
