#include <map>
#include <memory>
#include <stdexcept>

#include "platform/MessageQueue.h"
#include "platform/UnshownWindow.h"
#include "platform/headless/TestState.h"

namespace headless {

namespace {

// A progress bar that records every position set, for the tests.
class RecordingProgress : public platform::ProgressModel {
public:
    RecordingProgress(int templateId, int controlId)
        : templateId_(templateId), controlId_(controlId) {}

protected:
    void Moved(int position) override {
        GetState().controlRecords.push_back({templateId_, controlId_, std::nullopt, position});
    }

private:
    int templateId_;
    int controlId_;
};

// Safety net against a dialog that never ends in a test.
constexpr long kMaxLoopTurns = 10'000'000;

// A window that tests drive: its modal loop runs waiting messages, then timers, then the test's
// scripted actions; message boxes are answered by the script and recorded.
class HeadlessWindow : public platform::UnshownWindow {
public:
    using UnshownWindow::UnshownWindow;

    std::intptr_t RunModal(platform::Dialog*) override {
        Create();
        TheDialog().HandleInitDialog();
        for (long turn = 0; !Ended(); ++turn) {
            if (turn == kMaxLoopTurns) throw std::logic_error("headless: modal loop never ended");
            RunOneTurn();
        }
        timers_.clear();
        return EndCode();
    }

    void StartTimer(std::uintptr_t id, unsigned) override { timers_[id] = true; }
    void StopTimer(std::uintptr_t id) override { timers_.erase(id); }
    void PostToWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
        GetState().queue.push_back({&TheDialog(), message, wParam, lParam, {}});
    }

    int ShowMessageBox(std::string_view text, std::string_view caption, unsigned type) override {
        State& state = GetState();
        MessageBoxRecord record{TheDialog().TemplateId(), std::string(text), std::string(caption),
                                type};
        state.messageBoxes.push_back(record);
        int answer = (type & MB_TYPEMASK) == MB_RETRYCANCEL ? IDCANCEL : IDOK;
        if (!state.scriptedAnswers.empty()) {
            answer = state.scriptedAnswers.front();
            state.scriptedAnswers.pop_front();
        } else if (state.answer) {
            answer = state.answer(record);
        }
        return answer;
    }

    void AppendSystemMenuSeparator() override {
        GetState().systemMenus[TheDialog().TemplateId()].push_back("");
    }
    void AppendSystemMenuItem(unsigned, std::string_view text) override {
        GetState().systemMenus[TheDialog().TemplateId()].emplace_back(text);
    }

protected:
    std::unique_ptr<platform::ProgressModel> MakeProgress(int controlId) override {
        return std::make_unique<RecordingProgress>(TheDialog().TemplateId(), controlId);
    }
    void TextSet(int id, std::string_view text) override {
        GetState().controlRecords.push_back(
            {TheDialog().TemplateId(), id, std::string(text), std::nullopt});
    }

private:
    // One turn of the modal loop: a waiting message, else a timer, else the user's next action.
    void RunOneTurn() {
        if (platform::DispatchOneWaitingMessage()) return;
        if (!timers_.empty()) {
            TheDialog().Dispatch(WM_TIMER, timers_.begin()->first, 0);
            return;
        }
        State& state = GetState();
        if (state.idleActions.empty()) {
            throw std::logic_error("headless: dialog " + std::to_string(TheDialog().TemplateId()) +
                                   " waits for input that no test scripted");
        }
        auto action = std::move(state.idleActions.front());
        state.idleActions.pop_front();
        action();
    }

    std::map<std::uintptr_t, bool> timers_;
};

}  // namespace

}  // namespace headless

namespace platform {

std::unique_ptr<WindowPeer> CreateWindowPeer(Dialog& dialog) {
    return std::make_unique<headless::HeadlessWindow>(dialog);
}

}  // namespace platform
