// The event loop on Windows: one thread that runs its timers (among them the polls of the copy
// processes), hands on the messages of its windows, and acts on the console's Ctrl+C and
// Ctrl+Break, which arrive on a thread of their own and are only noted there.

#include <windows.h>

#include <atomic>
#include <chrono>
#include <map>

#include "platform/EventLoop.h"

namespace platform {

namespace {

std::atomic<bool> stopRequested{false};

BOOL WINAPI OnConsoleControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    stopRequested = true;
    return TRUE;
}

using Clock = std::chrono::steady_clock;
constexpr DWORD kTurnMs = 10;

}  // namespace

struct EventLoop::Impl {
    struct Timer {
        std::chrono::milliseconds interval;
        Clock::time_point due;
        std::function<void()> tick;
        bool once = false;
    };
    std::map<TimerId, Timer> timers;
    TimerId next = 1;
    std::function<void()> stop;
    bool quit = false;
};

EventLoop::EventLoop() : impl_(std::make_unique<Impl>()) {
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

EventLoop::~EventLoop() {
    SetConsoleCtrlHandler(OnConsoleControl, FALSE);
}

EventLoop::TimerId EventLoop::Every(unsigned milliseconds, std::function<void()> tick) {
    const std::chrono::milliseconds interval(milliseconds);
    impl_->timers[impl_->next] = {interval, Clock::now() + interval, std::move(tick)};
    return impl_->next++;
}

void EventLoop::Cancel(TimerId timer) {
    impl_->timers.erase(timer);
}

void EventLoop::After(unsigned milliseconds, std::function<void()> once) {
    impl_->timers[Every(milliseconds, std::move(once))].once = true;
}

void EventLoop::OnStopRequest(std::function<void()> stop) {
    impl_->stop = std::move(stop);
}

void EventLoop::Run() {
    impl_->quit = false;
    while (!impl_->quit) {
        if (stopRequested.exchange(false) && impl_->stop) impl_->stop();
        const Clock::time_point now = Clock::now();
        // A tick may add or cancel timers: each due one is looked up again before it runs.
        std::vector<TimerId> due;
        for (const auto& [id, timer] : impl_->timers)
            if (timer.due <= now) due.push_back(id);
        for (const TimerId id : due) {
            const auto found = impl_->timers.find(id);
            if (found == impl_->timers.end() || impl_->quit) continue;
            found->second.due = now + found->second.interval;
            const std::function<void()> tick = found->second.tick;
            if (found->second.once) impl_->timers.erase(found);
            tick();
        }
        if (impl_->quit) break;
        // Waits a turn, or less when a message comes; then hands on every message there is (the
        // drive announcements among them).
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kTurnMs, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
}

void EventLoop::Quit() {
    impl_->quit = true;
}

}  // namespace platform
