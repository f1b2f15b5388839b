#pragma once

#include <functional>
#include <memory>

namespace platform {

// The command line's one thread of events: timers, the request to stop (Ctrl+C, SIGINT, SIGTERM)
// and, on systems where the loop watches them itself, the copy processes' output.
class EventLoop {
public:
    EventLoop();
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    using TimerId = unsigned;
    // Calls `tick` every `milliseconds` while the loop runs, until cancelled.
    TimerId Every(unsigned milliseconds, std::function<void()> tick);
    void Cancel(TimerId timer);
    // Calls `once` once, `milliseconds` from now, while the loop runs.
    void After(unsigned milliseconds, std::function<void()> once);
    // Called on each request to stop.
    void OnStopRequest(std::function<void()> stop);
    // Runs until Quit.
    void Run();
    void Quit();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
