// Windows that are not shown: the dialog's logic runs, its controls keep their values, message
// boxes are reported, and its modal loop runs posted messages and timers.

#include <chrono>
#include <map>
#include <thread>

#include "platform/MessageQueue.h"
#include "platform/UnshownWindow.h"
#include "platform/copyhost/RunState.h"

namespace copyhost {

namespace {

using Clock = std::chrono::steady_clock;

struct Timer {
    std::chrono::milliseconds interval;
    Clock::time_point due;
};

class TerminalWindow : public platform::UnshownWindow {
public:
    using UnshownWindow::UnshownWindow;

    std::intptr_t RunModal(platform::Dialog*) override {
        if (!Create()) return -1;
        TheDialog().HandleInitDialog();
        while (!Ended()) RunOneTurn();
        timers_.clear();
        return EndCode();
    }

    void StartTimer(std::uintptr_t id, unsigned milliseconds) override {
        const std::chrono::milliseconds interval(milliseconds);
        timers_[id] = {interval, Clock::now() + interval};
    }
    void StopTimer(std::uintptr_t id) override { timers_.erase(id); }
    void PostToWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
        GetState().queue.push_back({&TheDialog(), message, wParam, lParam});
    }

    int ShowMessageBox(std::string_view text, std::string_view caption, unsigned type) override {
        return ShowMessage(text, caption, type);
    }

private:
    // One turn of the modal loop: a waiting message, else the next timer once it is due. A dialog
    // that waits for input has nobody to give it: the terminal answers Cancel.
    // A stop request before the run begins ends the dialog with 0; once begun, the run stops
    // itself.
    void RunOneTurn() {
        if (Interrupted()) {
            End(0);
            return;
        }
        if (platform::DispatchOneWaitingMessage()) return;
        if (timers_.empty()) {
            End(IDCANCEL);
            return;
        }
        auto next = timers_.begin();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due < next->second.due) next = it;
        const Clock::time_point due = next->second.due;
        if (Clock::now() < due) {
            std::this_thread::sleep_until(due);
            return;  // a signal may have come meanwhile
        }
        next->second.due = due + next->second.interval;
        TheDialog().Dispatch(WM_TIMER, next->first, 0);
    }

    std::map<std::uintptr_t, Timer> timers_;
};

}  // namespace

}  // namespace copyhost

namespace platform {

std::unique_ptr<WindowPeer> CreateWindowPeer(Dialog& dialog) {
    return std::make_unique<copyhost::TerminalWindow>(dialog);
}

}  // namespace platform
