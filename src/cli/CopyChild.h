#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/EventLoop.h"
#include "platform/CopyProtocol.h"

namespace cli {

// The file name of quintrel-copy, which lies beside the program that starts it.
extern const char* const kCopyProgramFile;

// One quintrel-copy process, started with `argv`, whose report lines are read from its standard
// output while `loop` runs. `onEvent` gets each report; `onEnd` is called once, after the process
// has ended and everything it wrote has been read; from the constructor already when the process
// cannot be started.
class CopyChild {
public:
    using OnEvent = std::function<void(const platform::copyprotocol::Event&)>;
    CopyChild(EventLoop& loop, const std::vector<std::string>& argv, OnEvent onEvent,
              std::function<void()> onEnd);
    ~CopyChild();
    CopyChild(const CopyChild&) = delete;
    CopyChild& operator=(const CopyChild&) = delete;

    // Asks the process to stop after the block it is writing.
    void Interrupt();
    // Ends the process at once: for a copy that did not stop when asked (a call that its medium
    // holds and no signal interrupts). The stick then holds no manifest of its run.
    void Kill();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace cli
