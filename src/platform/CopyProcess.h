#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/EventLoop.h"

namespace platform {

// The file name of quintrel-copy, which lies beside the program that starts it.
extern const char* const kCopyProgramFile;

// How a copy process ended, beyond what it wrote.
struct ProcessEnd {
    bool started = true;  // false: it could not be started at all
    // Not started: why, in the system's words (too many open files, say). Started: how it ended
    // ("exit status 3", "signal 9 (Killed)", "exit code 3"); empty when ended by force through
    // Kill.
    std::string how;
};

// One quintrel-copy process, started with `argv`, whose standard output is handed on as it comes
// while `loop` runs. `onEnd` is called once, after the process has ended and everything it wrote
// has been handed on; from the constructor already when the process cannot be started; from Kill
// when the process is ended by force. The process dies with this program, however this program
// ends.
class CopyProcess {
public:
    using OnOutput = std::function<void(const char* data, std::size_t size)>;
    using OnEnd = std::function<void(const ProcessEnd& end)>;
    CopyProcess(EventLoop& loop, const std::vector<std::string>& argv, OnOutput onOutput,
                OnEnd onEnd);
    ~CopyProcess();
    CopyProcess(const CopyProcess&) = delete;
    CopyProcess& operator=(const CopyProcess&) = delete;

    // Asks the process to stop after the block it is writing (SIGINT; its stop event on Windows).
    void Interrupt();
    // Ends the process by force, for a copy that did not stop when asked, and is done with it:
    // what it wrote so far is handed on and `onEnd` is called before this returns, without
    // waiting for the process to be gone. One held in a call that its medium does not answer
    // (SIGKILL and TerminateProcess take effect only once the call returns) is left to the
    // system. The stick then holds no manifest of its run.
    void Kill();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
