#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ComboBox.h"

namespace platform {

// The combo box's rules written once for platforms whose own list widget lacks them: sorted
// insertion, the exact case-blind find, deletion that returns the count left, a selection outside
// the list meaning none. A platform widget derives from it and mirrors each change in Changed().
class ComboBoxModel : public ComboBox {
public:
    explicit ComboBoxModel(bool sorted) : sorted_(sorted) {}

    int AddString(std::string_view text) override;
    int GetCount() const override;
    int SetCurSel(int position) override;
    int GetCurSel() const override;
    std::string GetLBText(int position) const override;
    int FindStringExact(int start, std::string_view text) const override;
    int DeleteString(int position) override;
    void ResetContent() override;

    const std::vector<std::string>& Entries() const { return entries_; }

protected:
    // Called after every change of the entries or the selection.
    virtual void Changed() {}

private:
    bool sorted_;
    std::vector<std::string> entries_;
    int selection_ = -1;
};

// Orders two entry texts as a sorted list does: without regard to ASCII case.
bool ComboTextLess(std::string_view a, std::string_view b);

}  // namespace platform
