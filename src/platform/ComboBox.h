#pragma once

#include <string>
#include <string_view>

namespace platform {

// A drop-down list control, with the semantics of the system's combo box messages.
class ComboBox {
public:
    virtual ~ComboBox() = default;
    // Inserts the text (at its sorted place in a sorted list, else at the end); returns its
    // position, or a negative value on failure.
    virtual int AddString(std::string_view text) = 0;
    virtual int GetCount() const = 0;
    // Selects the entry at a position; a position outside the list leaves no entry selected.
    // Returns the position selected, or CB_ERR.
    virtual int SetCurSel(int position) = 0;
    // The selected position, or CB_ERR.
    virtual int GetCurSel() const = 0;
    // Text of the entry at a position; empty for a position outside the list.
    virtual std::string GetLBText(int position) const = 0;
    // First entry after `start` (from the top when start is -1), wrapping round, whose whole text
    // equals `text` without regard to case; CB_ERR when none does.
    virtual int FindStringExact(int start, std::string_view text) const = 0;
    // Removes an entry; returns the number of entries left, or CB_ERR.
    virtual int DeleteString(int position) = 0;
    // Removes every entry.
    virtual void ResetContent() = 0;
};

}  // namespace platform
