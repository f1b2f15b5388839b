#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/ComboBoxModel.h"
#include "platform/DialogTemplate.h"
#include "platform/MessageQueue.h"
#include "platform/headless/State.h"

namespace headless {

namespace {

class RecordingProgress : public platform::ProgressBar {
public:
    RecordingProgress(int templateId, int controlId)
        : templateId_(templateId), controlId_(controlId) {}
    void SetRange(int lower, int upper) override {
        lower_ = lower;
        upper_ = upper;
    }
    void SetPos(int position) override {
        position_ = std::clamp(position, lower_, upper_);
        GetState().controlRecords.push_back({templateId_, controlId_, std::nullopt, position_});
    }
    int GetPos() const override { return position_; }

private:
    int templateId_;
    int controlId_;
    int lower_ = 0;
    int upper_ = 100;
    int position_ = 0;
};

struct Control {
    std::string text;
    bool enabled = true;
    std::unique_ptr<platform::ComboBoxModel> combo;
    std::unique_ptr<RecordingProgress> progress;
};

// Safety net against a dialog that never ends in a test.
constexpr long kMaxLoopTurns = 10'000'000;

class HeadlessWindow : public platform::WindowPeer {
public:
    explicit HeadlessWindow(platform::Dialog& dialog) : dialog_(dialog) {}

    std::intptr_t RunModal(platform::Dialog*) override {
        const platform::DialogTemplate* dialogTemplate =
            platform::FindDialogTemplate(dialog_.TemplateId());
        if (dialogTemplate == nullptr) return -1;
        Create(*dialogTemplate);
        dialog_.HandleInitDialog();
        for (long turn = 0; !ended_; ++turn) {
            if (turn == kMaxLoopTurns) throw std::logic_error("headless: modal loop never ended");
            RunOneTurn();
        }
        timers_.clear();
        return endCode_;
    }

    void End(std::intptr_t code) override {
        ended_ = true;
        endCode_ = code;
    }

    void SetCaption(std::string_view text) override { caption_ = text; }
    std::string Caption() const override { return caption_; }
    bool Enable(bool enable) override {
        const bool wasDisabled = !enabled_;
        enabled_ = enable;
        return wasDisabled;
    }
    bool IsEnabled() const override { return enabled_; }
    void CenterOnOwner() override {}

    void StartTimer(std::uintptr_t id, unsigned) override { timers_[id] = true; }
    void StopTimer(std::uintptr_t id) override { timers_.erase(id); }
    void PostToWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
        GetState().queue.push_back({&dialog_, message, wParam, lParam, {}});
    }
    std::intptr_t DefaultProcessing(unsigned, std::uintptr_t, std::intptr_t) override { return 0; }

    int ShowMessageBox(std::string_view text, std::string_view caption, unsigned type) override {
        State& state = GetState();
        MessageBoxRecord record{dialog_.TemplateId(), std::string(text), std::string(caption),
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

    void SetItemText(int id, std::string_view text) override {
        Item(id).text = text;
        GetState().controlRecords.push_back(
            {dialog_.TemplateId(), id, std::string(text), std::nullopt});
    }
    std::string ItemText(int id) const override { return Item(id).text; }
    void EnableItem(int id, bool enable) override { Item(id).enabled = enable; }
    bool IsItemEnabled(int id) const override { return Item(id).enabled; }
    platform::ComboBox& Combo(int id) override {
        Control& control = Item(id);
        if (!control.combo) throw std::out_of_range("headless: control is not a combo box");
        return *control.combo;
    }
    platform::ProgressBar& Progress(int id) override {
        Control& control = Item(id);
        if (!control.progress) throw std::out_of_range("headless: control is not a progress bar");
        return *control.progress;
    }

    bool HasSystemMenu() const override { return hasSystemMenu_; }
    void AppendSystemMenuSeparator() override {
        GetState().systemMenus[dialog_.TemplateId()].push_back("");
    }
    void AppendSystemMenuItem(unsigned, std::string_view text) override {
        GetState().systemMenus[dialog_.TemplateId()].emplace_back(text);
    }
    void SetIcon(platform::IconHandle, bool) override {}
    bool IsIconic() const override { return false; }
    platform::Size IconSize() const override { return {32, 32}; }
    platform::Size ClientSize() const override { return {0, 0}; }
    void PaintIconic(platform::IconHandle, int, int) override {}

private:
    void Create(const platform::DialogTemplate& dialogTemplate) {
        caption_ = dialogTemplate.caption;
        hasSystemMenu_ = (dialogTemplate.style & WS_SYSMENU) != 0;
        for (const platform::ControlTemplate& control : dialogTemplate.controls) {
            if (control.id == -1 || controls_.contains(control.id)) continue;
            Control& created = controls_[control.id];
            created.text = control.text;
            if (control.windowClass == platform::kComboBoxClass) {
                created.combo =
                    std::make_unique<platform::ComboBoxModel>((control.style & CBS_SORT) != 0);
            } else if (control.windowClass == platform::kProgressClass) {
                created.progress =
                    std::make_unique<RecordingProgress>(dialog_.TemplateId(), control.id);
            }
        }
    }

    // One turn of the modal loop: a waiting message, else a timer, else the user's next action.
    void RunOneTurn() {
        if (platform::DispatchOneWaitingMessage()) return;
        if (!timers_.empty()) {
            dialog_.Dispatch(WM_TIMER, timers_.begin()->first, 0);
            return;
        }
        State& state = GetState();
        if (state.idleActions.empty()) {
            throw std::logic_error("headless: dialog " + std::to_string(dialog_.TemplateId()) +
                                   " waits for input that no test scripted");
        }
        auto action = std::move(state.idleActions.front());
        state.idleActions.pop_front();
        action();
    }

    Control& Item(int id) {
        const auto found = controls_.find(id);
        if (found == controls_.end())
            throw std::out_of_range("headless: no control " + std::to_string(id));
        return found->second;
    }
    const Control& Item(int id) const { return const_cast<HeadlessWindow*>(this)->Item(id); }

    platform::Dialog& dialog_;
    std::string caption_;
    bool enabled_ = true;
    bool hasSystemMenu_ = false;
    bool ended_ = false;
    std::intptr_t endCode_ = 0;
    std::map<std::uintptr_t, bool> timers_;
    std::map<int, Control> controls_;
};

}  // namespace

}  // namespace headless

namespace platform {

std::unique_ptr<WindowPeer> CreateWindowPeer(Dialog& dialog) {
    return std::make_unique<headless::HeadlessWindow>(dialog);
}

}  // namespace platform
