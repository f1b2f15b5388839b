/*
 * Turns each call on a dialog's combo box or progress bar into one or two synchronous window
 * messages, with text widened on the way in and narrowed on the way out. No list or position is
 * kept here, so the control itself holds the state.
 */
#include "platform/win32/Controls.h"

#include <commctrl.h>

#include "platform/Wide.h"

namespace win32 {

using platform::Narrow;
using platform::Widen;

LRESULT ComboBoxControl::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(control_, message, wParam, lParam);
}

int ComboBoxControl::AddString(std::string_view text) {
    const std::wstring wide = Widen(text);
    // The position returned is negative on failure; in a sorted list it need not be the last.
    return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str())));
}

int ComboBoxControl::GetCount() const {
    return static_cast<int>(Send(CB_GETCOUNT, 0, 0));
}

int ComboBoxControl::SetCurSel(int position) {
    // Position -1 clears the selection, and the control answers -1 then too.
    return static_cast<int>(Send(CB_SETCURSEL, static_cast<WPARAM>(position), 0));
}

int ComboBoxControl::GetCurSel() const {
    return static_cast<int>(Send(CB_GETCURSEL, 0, 0));
}

std::string ComboBoxControl::GetLBText(int position) const {
    const LRESULT length = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(position), 0);
    if (length <= 0) return {};
    // The length leaves out the terminator that the control also writes: "E:" gives 2, needs 3 and
    // is cut back to 2.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        Send(CB_GETLBTEXT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(text.data()));
    if (copied <= 0) return {};
    text.resize(static_cast<std::size_t>(copied));
    return Narrow(text);
}

int ComboBoxControl::FindStringExact(int start, std::string_view text) const {
    const std::wstring wide = Widen(text);
    // The search begins after `start` and wraps round; -1 searches from the top, ignoring case.
    return static_cast<int>(Send(CB_FINDSTRINGEXACT, static_cast<WPARAM>(start),
                                 reinterpret_cast<LPARAM>(wide.c_str())));
}

int ComboBoxControl::DeleteString(int position) {
    return static_cast<int>(Send(CB_DELETESTRING, static_cast<WPARAM>(position), 0));
}

void ComboBoxControl::ResetContent() {
    Send(CB_RESETCONTENT, 0, 0);
}

void ProgressBarControl::SetRange(int lower, int upper) {
    // Each limit travels in 16 bits, so 65535 is the highest that fits.
    SendMessageW(control_, PBM_SETRANGE, 0, MAKELPARAM(lower, upper));
}

void ProgressBarControl::SetPos(int position) {
    SendMessageW(control_, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

int ProgressBarControl::GetPos() const {
    return static_cast<int>(SendMessageW(control_, PBM_GETPOS, 0, 0));
}

}  // namespace win32
