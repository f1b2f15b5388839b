// Windows that are not shown: the dialog's logic runs, its controls keep their values, message
// boxes are reported, and its modal loop runs posted messages and timers.

#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/DialogTemplate.h"
#include "platform/File.h"
#include "platform/MessageQueue.h"
#include "platform/ResourceIds.h"
#include "platform/terminal/Controls.h"
#include "platform/terminal/State.h"

namespace terminal {

namespace {

using Clock = std::chrono::steady_clock;

// Due times are on the steady clock, so setting the system time neither delays nor hastens a
// timer.
struct Timer {
    std::chrono::milliseconds interval;
    Clock::time_point due;
};

class TerminalWindow : public platform::WindowPeer {
public:
    explicit TerminalWindow(platform::Dialog& dialog) : dialog_(dialog) {}

    // Returns -1 without initialising the dialog when its template is unknown. Otherwise the
    // controls must be created before HandleInitDialog, because Item throws for an id it doesn't
    // hold. If the initialisation already calls End, the loop runs no turn and that code is
    // returned.
    std::intptr_t RunModal(platform::Dialog*) override {
        const platform::DialogTemplate* dialogTemplate =
            platform::FindDialogTemplate(dialog_.TemplateId());
        if (dialogTemplate == nullptr) return -1;
        Create(*dialogTemplate);
        dialog_.HandleInitDialog();
        while (!ended_) RunOneTurn();
        timers_.clear();
        return endCode_;
    }

    // Only marks the end: the current turn finishes first, then RunModal returns. A later call in
    // the same turn replaces the code.
    void End(std::intptr_t code) override {
        ended_ = true;
        endCode_ = code;
    }

    void SetCaption(std::string_view text) override { caption_ = text; }
    std::string Caption() const override { return caption_; }
    // The result is the state before the call: on an enabled window, two calls with false return
    // false, then true.
    bool Enable(bool enable) override {
        const bool wasDisabled = !enabled_;
        enabled_ = enable;
        return wasDisabled;
    }
    bool IsEnabled() const override { return enabled_; }
    void CenterOnOwner() override {}

    // Starting an id that already runs replaces its interval and counts a full interval from now.
    void StartTimer(std::uintptr_t id, unsigned milliseconds) override {
        const std::chrono::milliseconds interval(milliseconds);
        timers_[id] = {interval, Clock::now() + interval};
    }
    void StopTimer(std::uintptr_t id) override { timers_.erase(id); }
    // The message waits in the queue of the shared state and is delivered by a later turn, not
    // within this call.
    void PostToWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
        GetState().queue.push_back({&dialog_, message, wParam, lParam});
    }
    std::intptr_t DefaultProcessing(unsigned, std::uintptr_t, std::intptr_t) override { return 0; }

    int ShowMessageBox(std::string_view text, std::string_view caption, unsigned type) override {
        return ShowMessage(text, caption, type);
    }

    void SetItemText(int id, std::string_view text) override {
        Item(id).text = text;
        // The copy dialog's label names the file being copied.
        if (dialog_.TemplateId() == IDD_COPY_DIALOG && id == IDC_FILE_NAME && !text.empty())
            GetState().meter.FileStarted(std::string(text));
    }
    std::string ItemText(int id) const override { return Item(id).text; }
    void EnableItem(int id, bool enable) override { Item(id).enabled = enable; }
    bool IsItemEnabled(int id) const override { return Item(id).enabled; }
    // The model belongs to controls_, whose entries are not removed, so the reference holds as
    // long as the window does.
    platform::ComboBox& Combo(int id) override {
        Control& control = Item(id);
        if (!control.combo) throw std::out_of_range("terminal: control is not a combo box");
        return *control.combo;
    }
    platform::ProgressBar& Progress(int id) override {
        Control& control = Item(id);
        if (!control.progress) throw std::out_of_range("terminal: control is not a progress bar");
        return *control.progress;
    }

    bool HasSystemMenu() const override { return false; }
    void AppendSystemMenuSeparator() override {}
    void AppendSystemMenuItem(unsigned, std::string_view) override {}
    void SetIcon(platform::IconHandle, bool) override {}
    bool IsIconic() const override { return false; }
    platform::Size IconSize() const override { return {32, 32}; }
    platform::Size ClientSize() const override { return {0, 0}; }
    void PaintIconic(platform::IconHandle, int, int) override {}

private:
    void Create(const platform::DialogTemplate& dialogTemplate) {
        caption_ = dialogTemplate.caption;
        for (const platform::ControlTemplate& control : dialogTemplate.controls) {
            // Controls with id -1 can't be addressed, so Item throws for that id; of several
            // controls sharing another id, the first is kept.
            if (control.id == -1 || controls_.contains(control.id)) continue;
            Control& created = controls_[control.id];
            created.text = control.text;
            if (control.windowClass == platform::kComboBoxClass) {
                created.combo =
                    std::make_unique<platform::ComboBoxModel>((control.style & CBS_SORT) != 0);
            } else if (control.windowClass == platform::kProgressClass) {
                created.progress = std::make_unique<TerminalProgress>();
            }
        }
    }

    // One turn of the modal loop: a waiting message, else the next timer once it is due. A dialog
    // that waits for input has nobody to give it: the terminal answers Cancel.
    void RunOneTurn() {
        try {
            // Checked before the queue and the timers, so a stop request goes ahead of work that
            // is still waiting.
            if (Interrupted()) {
                End(0);
                return;
            }
            // One message a turn, so that an End or an interrupt takes effect before the next one.
            // Timers run only when the queue is empty.
            if (platform::DispatchOneWaitingMessage()) return;
            if (timers_.empty()) {
                End(IDCANCEL);
                return;
            }
            // Finds the earliest due time; on a tie the lowest id wins, as the map is ordered by
            // id.
            auto next = timers_.begin();
            for (auto it = timers_.begin(); it != timers_.end(); ++it)
                if (it->second.due < next->second.due) next = it;
            const Clock::time_point due = next->second.due;
            if (Clock::now() < due) {
                std::this_thread::sleep_until(due);
                return;  // a signal may have come meanwhile
            }
            // Counted from the due time, not from now, so delays don't add up: with an interval of
            // 100 ms, a timer due at 1000 and run at 1030 is next due at 1100. It is set before
            // the dispatch because the handler may stop this timer, which erases the entry that
            // next points to.
            next->second.due = due + next->second.interval;
            dialog_.Dispatch(WM_TIMER, next->first, 0);
        } catch (const platform::FileError&) {
            // The run was interrupted where no copy caught it: it ends as a failure.
            End(0);
        }
    }

    // Looks up with find, since operator[] would silently add an empty control for an unknown id.
    Control& Item(int id) {
        const auto found = controls_.find(id);
        if (found == controls_.end())
            throw std::out_of_range("terminal: no control " + std::to_string(id));
        return found->second;
    }
    // The cast is sound while the other overload only searches and changes nothing.
    const Control& Item(int id) const { return const_cast<TerminalWindow*>(this)->Item(id); }

    // Not owned: the dialog must outlive this window.
    platform::Dialog& dialog_;
    std::string caption_;
    bool enabled_ = true;
    bool ended_ = false;
    std::intptr_t endCode_ = 0;
    std::map<std::uintptr_t, Timer> timers_;
    std::map<int, Control> controls_;
};

}  // namespace

}  // namespace terminal

namespace platform {

std::unique_ptr<WindowPeer> CreateWindowPeer(Dialog& dialog) {
    return std::make_unique<terminal::TerminalWindow>(dialog);
}

}  // namespace platform
