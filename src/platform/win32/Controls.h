#pragma once

#include <windows.h>

#include "platform/ComboBox.h"
#include "platform/ProgressBar.h"

namespace win32 {

// A combo box control of a dialog, driven by the system's CB_ messages.
class ComboBoxControl : public platform::ComboBox {
public:
    explicit ComboBoxControl(HWND control) : control_(control) {}

    int AddString(std::string_view text) override;
    int GetCount() const override;
    int SetCurSel(int position) override;
    int GetCurSel() const override;
    std::string GetLBText(int position) const override;
    int FindStringExact(int start, std::string_view text) const override;
    int DeleteString(int position) override;
    void ResetContent() override;

private:
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;

    HWND control_;
};

// A progress bar control of a dialog, driven by the PBM_ messages.
class ProgressBarControl : public platform::ProgressBar {
public:
    explicit ProgressBarControl(HWND control) : control_(control) {}

    void SetRange(int lower, int upper) override;
    void SetPos(int position) override;
    int GetPos() const override;

private:
    HWND control_;
};

}  // namespace win32
