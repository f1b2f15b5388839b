#pragma once

// The controls of a window that is not shown: they keep what the program sets; internal to the
// platform.

#include <memory>
#include <string>

#include "platform/ComboBoxModel.h"
#include "platform/ProgressBar.h"

namespace terminal {

class TerminalProgress : public platform::ProgressBar {
public:
    void SetRange(int lower, int upper) override;
    void SetPos(int position) override;
    int GetPos() const override { return position_; }

private:
    int lower_ = 0;
    int upper_ = 100;
    int position_ = 0;
};

struct Control {
    std::string text;
    bool enabled = true;
    std::unique_ptr<platform::ComboBoxModel> combo;
    std::unique_ptr<TerminalProgress> progress;
};

}  // namespace terminal
