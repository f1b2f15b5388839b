#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ComboBoxModel.h"
#include "platform/Dialog.h"
#include "platform/ProgressBar.h"
#include "platform/WindowPeer.h"

namespace platform {

// A progress bar that keeps its range and position, the position within the range.
class ProgressModel : public ProgressBar {
public:
    void SetRange(int lower, int upper) override;
    void SetPos(int position) override;
    int GetPos() const override { return position_; }

protected:
    // Told each position set.
    virtual void Moved(int) {}

private:
    int lower_ = 0;
    int upper_ = 100;
    int position_ = 0;
};

// The window of a platform without a display (tests, the terminal): no toolkit shows it. Its
// controls are models built from the dialog's template that keep what the program sets, and it
// keeps its caption and enabled state. A platform adds its modal loop, timers, posted messages
// and message boxes.
class UnshownWindow : public WindowPeer {
public:
    explicit UnshownWindow(Dialog& dialog) : dialog_(dialog) {}

    void End(std::intptr_t code) override;
    void SetCaption(std::string_view text) override { caption_ = text; }
    std::string Caption() const override { return caption_; }
    bool Enable(bool enable) override;
    bool IsEnabled() const override { return enabled_; }
    void CenterOnOwner() override {}
    std::intptr_t DefaultProcessing(unsigned, std::uintptr_t, std::intptr_t) override { return 0; }

    void SetItemText(int id, std::string_view text) override;
    std::string ItemText(int id) const override { return Item(id).text; }
    void EnableItem(int id, bool enable) override { Item(id).enabled = enable; }
    bool IsItemEnabled(int id) const override { return Item(id).enabled; }
    ComboBox& Combo(int id) override;
    ProgressBar& Progress(int id) override;

    bool HasSystemMenu() const override { return hasSystemMenu_; }
    void AppendSystemMenuSeparator() override {}
    void AppendSystemMenuItem(unsigned, std::string_view) override {}
    void SetIcon(IconHandle, bool) override {}
    bool IsIconic() const override { return false; }
    Size IconSize() const override { return {32, 32}; }
    Size ClientSize() const override { return {0, 0}; }
    void PaintIconic(IconHandle, int, int) override {}

protected:
    // Builds the controls from the dialog's template.
    void Create();
    bool Ended() const { return ended_; }
    std::intptr_t EndCode() const { return endCode_; }
    Dialog& TheDialog() { return dialog_; }
    const Dialog& TheDialog() const { return dialog_; }

    // The progress bar of a control; the platform may watch it.
    virtual std::unique_ptr<ProgressModel> MakeProgress(int) {
        return std::make_unique<ProgressModel>();
    }
    // Told each text set on a control.
    virtual void TextSet(int, std::string_view) {}

private:
    struct Control {
        std::string text;
        bool enabled = true;
        std::unique_ptr<ComboBoxModel> combo;
        std::unique_ptr<ProgressModel> progress;
    };

    Control& Item(int id);
    const Control& Item(int id) const { return const_cast<UnshownWindow*>(this)->Item(id); }

    Dialog& dialog_;
    std::string caption_;
    bool enabled_ = true;
    bool hasSystemMenu_ = false;
    bool ended_ = false;
    std::intptr_t endCode_ = 0;
    std::map<int, Control> controls_;
};

}  // namespace platform
