/*
 * Keeps a dialog's window as plain data. Create fills the control map from the template; calls
 * that touch a control find it there through Item, which throws std::out_of_range for an unknown
 * id, so Create has to come first. Texts and positions are stored before the TextSet and Moved
 * hooks hear of them.
 */
#include "platform/UnshownWindow.h"

#include <algorithm>
#include <stdexcept>

#include "platform/DialogTemplate.h"

namespace platform {

void ProgressModel::SetRange(int lower, int upper) {
    // `lower` must not exceed `upper`, or std::clamp is undefined. Moved is not told of a position
    // pulled into range: 80 becomes 50 under 0 to 50.
    lower_ = lower;
    upper_ = upper;
    position_ = std::clamp(position_, lower_, upper_);
}

void ProgressModel::SetPos(int position) {
    position_ = std::clamp(position, lower_, upper_);
    Moved(position_);
}

void UnshownWindow::End(std::intptr_t code) {
    ended_ = true;
    endCode_ = code;
}

bool UnshownWindow::Enable(bool enable) {
    const bool wasDisabled = !enabled_;
    enabled_ = enable;
    return wasDisabled;
}

void UnshownWindow::SetItemText(int id, std::string_view text) {
    Item(id).text = text;
    TextSet(id, text);
}

ComboBox& UnshownWindow::Combo(int id) {
    Control& control = Item(id);
    if (!control.combo) throw std::out_of_range("control " + std::to_string(id) + " is no list");
    return *control.combo;
}

ProgressBar& UnshownWindow::Progress(int id) {
    Control& control = Item(id);
    if (!control.progress) {
        throw std::out_of_range("control " + std::to_string(id) + " is no progress bar");
    }
    return *control.progress;
}

void UnshownWindow::Create() {
    const DialogTemplate& dialogTemplate = dialog_.Template();
    caption_ = dialogTemplate.caption;
    hasSystemMenu_ = (dialogTemplate.style & WS_SYSMENU) != 0;
    ended_ = false;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        // Controls with id -1 get no entry. Of a repeated id the first stays, and a second Create
        // keeps the controls already there.
        if (control.id == -1 || controls_.contains(control.id)) continue;
        Control& created = controls_[control.id];
        created.text = control.text;
        if (control.windowClass == kComboBoxClass) {
            created.combo = std::make_unique<ComboBoxModel>((control.style & CBS_SORT) != 0);
        } else if (control.windowClass == kProgressClass) {
            created.progress = MakeProgress(control.id);
        }
    }
}

UnshownWindow::Control& UnshownWindow::Item(int id) {
    const auto found = controls_.find(id);
    if (found == controls_.end()) throw std::out_of_range("no control " + std::to_string(id));
    return found->second;
}

}  // namespace platform
