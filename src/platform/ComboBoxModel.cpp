/*
 * Keeps a combo box's entries and its selection in memory. Adding and deleting entries shift the
 * selected position so that it stays on the same text. Changes are finished before Changed() is
 * called, so a derived widget that mirrors them there sees entries and selection in agreement.
 */
#include "platform/ComboBoxModel.h"

#include <algorithm>
#include <cctype>

#include "platform/SystemValues.h"

namespace platform {

namespace {

// The inner cast is needed because tolower is undefined for negative values, which bytes above 127
// have where char is signed.
unsigned char Folded(char c) {
    return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Folded(x) == Folded(y);
           });
}

}  // namespace

bool ComboTextLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Folded(x) < Folded(y); });
}

int ComboBoxModel::AddString(std::string_view text) {
    auto at = entries_.end();
    // The upper bound puts a text after those equal to it, so equal entries keep the order they
    // were added in.
    if (sorted_) at = std::upper_bound(entries_.begin(), entries_.end(), text, ComboTextLess);
    const int position = static_cast<int>(at - entries_.begin());
    entries_.insert(at, std::string(text));
    // With entry 1 selected, an insertion at 0 moves the selection to 2; no selection is negative
    // and stays so.
    if (selection_ >= position) ++selection_;
    Changed();
    return position;
}

int ComboBoxModel::GetCount() const {
    return static_cast<int>(entries_.size());
}

int ComboBoxModel::SetCurSel(int position) {
    selection_ = position >= 0 && position < GetCount() ? position : CB_ERR;
    Changed();
    return selection_;
}

int ComboBoxModel::GetCurSel() const {
    return selection_;
}

std::string ComboBoxModel::GetLBText(int position) const {
    return position >= 0 && position < GetCount() ? entries_[position] : std::string();
}

int ComboBoxModel::FindStringExact(int start, std::string_view text) const {
    const int count = GetCount();
    // The search begins after start and reaches start itself last: with start 2 of 3 entries,
    // first is 3 and the remainder below gives 0, 1, 2.
    const int first = start >= 0 && start < count ? start + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int position = (first + step) % count;
        if (EqualIgnoringCase(entries_[position], text)) return position;
    }
    return CB_ERR;
}

int ComboBoxModel::DeleteString(int position) {
    if (position < 0 || position >= GetCount()) return CB_ERR;
    entries_.erase(entries_.begin() + position);
    if (selection_ == position) {
        selection_ = CB_ERR;
    } else if (selection_ > position) {
        --selection_;
    }
    Changed();
    return GetCount();
}

void ComboBoxModel::ResetContent() {
    entries_.clear();
    selection_ = CB_ERR;
    Changed();
}

}  // namespace platform
