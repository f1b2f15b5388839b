#pragma once

// Shared state of the terminal platform's parts; internal to the platform.

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

#include "platform/Dialog.h"
#include "platform/copyhost/CopyHost.h"

namespace copyhost {

struct QueuedMessage {
    platform::Dialog* target;
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

struct State {
    ReportMode mode = ReportMode::Text;
    std::deque<QueuedMessage> queue;
};

State& GetState();

// Writes one report line (the protocol's, or text for a person on standard error).
void WriteLine(std::FILE* stream, const std::string& line);

}  // namespace copyhost
