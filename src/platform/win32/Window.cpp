// Dialogs from the executable's dialog templates, run by the system's dialog manager. Every
// message reaches the dialog's message table through Dialog::Dispatch.

#include "platform/win32/Window.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/HandlerError.h"
#include "platform/WaitCursor.h"
#include "platform/Wide.h"
#include "platform/win32/AccessibleName.h"
#include "platform/win32/Controls.h"

namespace win32 {

using platform::Narrow;
using platform::Widen;

namespace {

// The messages whose result a dialog procedure returns itself instead of storing it.
bool ReturnsResultItself(UINT message) {
    // The dialog manager takes the brush for WM_CTLCOLORSTATIC, say, straight from the return
    // value; stored through DWLP_MSGRESULT it would be lost.
    switch (message) {
        case WM_CHARTOITEM:
        case WM_COMPAREITEM:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_QUERYDRAGICON:
        case WM_VKEYTOITEM:
            return true;
    }
    return false;
}

// The window behind one platform::Dialog. `window_` is set by WM_INITDIALOG and cleared when
// RunModal returns; the methods that act on the window need it set. Messages come in through
// Procedure, and Route turns the dialog's answer into what the dialog manager expects.
class DialogWindow : public platform::WindowPeer {
public:
    explicit DialogWindow(platform::Dialog& dialog) : dialog_(dialog) {}

    HWND Handle() const { return window_; }

    std::intptr_t RunModal(platform::Dialog* owner) override {
        // Blocks in the system's modal loop until EndDialog. `this` travels as the creation
        // parameter and comes back in WM_INITDIALOG. A dialog that could not be created returns
        // the system's 0 or -1 as the code.
        const INT_PTR code =
            DialogBoxParamW(ProgramInstance(), MAKEINTRESOURCEW(dialog_.TemplateId()),
                            owner != nullptr ? WindowHandle(*owner) : nullptr,
                            &DialogWindow::Procedure, reinterpret_cast<LPARAM>(this));
        // The window is destroyed by now, and the wrappers were made from its controls' handles: a
        // second run must make new ones.
        window_ = nullptr;
        combos_.clear();
        progressBars_.clear();
        return code;
    }

    void End(std::intptr_t code) override {
        // EndDialog only marks the dialog as ended; it closes once the current handler has
        // returned, and `code` becomes RunModal's result.
        if (window_ != nullptr) EndDialog(window_, code);
    }

    void SetCaption(std::string_view text) override {
        SetWindowTextW(window_, Widen(text).c_str());
    }
    std::string Caption() const override { return TextOf(window_); }
    // EnableWindow tells the state before the call: true means that the window was disabled.
    bool Enable(bool enable) override { return EnableWindow(window_, enable) != 0; }
    bool IsEnabled() const override { return IsWindowEnabled(window_) != 0; }

    void CenterOnOwner() override {
        RECT frame{};
        GetWindowRect(window_, &frame);
        RECT area{};
        const HWND owner = GetWindow(window_, GW_OWNER);
        // A minimized owner's rectangle lies off the screen and a hidden one gives no visible
        // place, so the monitor's work area, without the taskbar, stands in for them.
        if (owner != nullptr && IsWindowVisible(owner) && !::IsIconic(owner)) {
            GetWindowRect(owner, &area);
        } else {
            MONITORINFO monitor{};
            monitor.cbSize = sizeof(monitor);
            GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
            area = monitor.rcWork;
        }
        const int width = frame.right - frame.left;
        const int height = frame.bottom - frame.top;
        // For an owner from 100 to 900 and a dialog 300 wide, x is 100 + (800 - 300) / 2 = 350.
        const int x = area.left + (area.right - area.left - width) / 2;
        const int y = area.top + (area.bottom - area.top - height) / 2;
        SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void StartTimer(std::uintptr_t id, unsigned milliseconds) override {
        SetTimer(window_, id, milliseconds, nullptr);
    }
    void StopTimer(std::uintptr_t id) override { KillTimer(window_, id); }
    void PostToWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
        PostMessageW(window_, message, wParam, lParam);
    }
    std::intptr_t DefaultProcessing(unsigned, std::uintptr_t, std::intptr_t) override {
        // The dialog manager does the default work once the procedure returns FALSE.
        passedOn_ = true;
        return 0;
    }

    int ShowMessageBox(std::string_view text, std::string_view caption, unsigned type) override {
        return MessageBoxW(window_, Widen(text).c_str(), Widen(caption).c_str(), type);
    }

    void SetItemText(int id, std::string_view text) override {
        SetDlgItemTextW(window_, id, Widen(text).c_str());
        // When `id` is a label, the control it names must get the new text too; for other ids no
        // label matches.
        NameControlsLabelledBy(id);
    }
    std::string ItemText(int id) const override { return TextOf(Item(id)); }
    void EnableItem(int id, bool enable) override { EnableWindow(Item(id), enable); }
    bool IsItemEnabled(int id) const override { return IsWindowEnabled(Item(id)) != 0; }
    platform::ComboBox& Combo(int id) override { return Control(combos_, id); }
    platform::ProgressBar& Progress(int id) override { return Control(progressBars_, id); }

    bool HasSystemMenu() const override {
        return (GetWindowLongW(window_, GWL_STYLE) & WS_SYSMENU) != 0 &&
               GetSystemMenu(window_, FALSE) != nullptr;
    }
    void AppendSystemMenuSeparator() override {
        // FALSE asks for the window's own copy of the system menu, which can be changed without
        // touching other windows.
        AppendMenuW(GetSystemMenu(window_, FALSE), MF_SEPARATOR, 0, nullptr);
    }
    void AppendSystemMenuItem(unsigned command, std::string_view text) override {
        AppendMenuW(GetSystemMenu(window_, FALSE), MF_STRING, command, Widen(text).c_str());
    }
    void SetIcon(platform::IconHandle icon, bool big) override {
        SendMessageW(window_, WM_SETICON, big ? ICON_BIG : ICON_SMALL,
                     reinterpret_cast<LPARAM>(icon));
    }
    bool IsIconic() const override { return ::IsIconic(window_) != 0; }
    platform::Size IconSize() const override {
        return {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
    }
    platform::Size ClientSize() const override {
        RECT client{};
        GetClientRect(window_, &client);
        return {client.right - client.left, client.bottom - client.top};
    }
    void PaintIconic(platform::IconHandle icon, int x, int y) override {
        PAINTSTRUCT paint{};
        // BeginPaint also marks the area as painted; without it and EndPaint, WM_PAINT would keep
        // coming.
        const HDC context = BeginPaint(window_, &paint);
        SendMessageW(window_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(context), 0);
        DrawIcon(context, x, y, static_cast<HICON>(const_cast<void*>(icon)));
        EndPaint(window_, &paint);
    }

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_INITDIALOG) {
            SetWindowLongPtrW(window, DWLP_USER, lParam);
            auto* self = reinterpret_cast<DialogWindow*>(lParam);
            self->window_ = window;
            self->CenterOnOwner();
            return self->Guarded([&] {
                const bool focusSet = self->dialog_.HandleInitDialog();
                // After the dialog's own initialization, so that label texts it has set are the
                // ones used.
                self->NameControlsLabelledBy(std::nullopt);
                return focusSet ? TRUE : FALSE;
            });
        }
        auto* self = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(window, DWLP_USER));
        // Messages such as WM_SETFONT come before WM_INITDIALOG, while DWLP_USER is still 0; they
        // are left to the dialog manager.
        if (self == nullptr || self->window_ != window) return FALSE;
        // The child controls still exist during WM_DESTROY, so their handles can still be looked
        // up.
        if (message == WM_DESTROY) self->ForgetAccessibleNames();
        return self->Guarded([&] { return self->Route(message, wParam, lParam); });
    }

    INT_PTR Route(UINT message, WPARAM wParam, LPARAM lParam) {
        // Each mouse move over the window asks for the cursor again; answering here keeps the busy
        // cursor, and TRUE stops the default processing from restoring the arrow.
        if (message == WM_SETCURSOR && platform::WaitCursorDepth() > 0) {
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            return Result(TRUE);
        }
        // A handler may run a nested modal loop that routes further messages of this window.
        const bool outerPassedOn = std::exchange(passedOn_, false);
        const std::intptr_t result = dialog_.Dispatch(message, wParam, lParam);
        // Reads this message's flag and puts back the outer one. If a handler calls
        // DefaultProcessing and then opens a nested loop, the inner Route starts from false and
        // leaves true behind, so the outer message still returns FALSE.
        if (std::exchange(passedOn_, outerPassedOn)) return FALSE;
        return ReturnsResultItself(message) ? result : Result(result);
    }

    INT_PTR Result(LRESULT result) const {
        // With TRUE returned, the dialog manager answers the sender with the value stored here.
        SetWindowLongPtrW(window_, DWLP_MSGRESULT, result);
        return TRUE;
    }

    // An error that escapes a handler must not unwind through the system's frames: it is shown and
    // the program goes on.
    template <typename Handler>
    INT_PTR Guarded(Handler handler) {
        try {
            return handler();
        } catch (...) {
            ShowEscapedError();
        }
        // After an error the message counts as handled, so no default work follows it.
        return TRUE;
    }

    // Inside a catch block: shows the error being handled. Showing it needs memory too; without it
    // the error goes unshown, and the program still goes on.
    void ShowEscapedError() const noexcept {
        const char* text = platform::EscapedErrorText();
        try {
            MessageBoxW(window_, Widen(text).c_str(), nullptr, MB_OK | MB_ICONERROR);
        } catch (...) {
        }
    }

    // The controls that the template's labels name (a list, a bar) and the static that names each.
    // Windows would name a control after the static before it in the template, which for the main
    // window's lists comes after them; so each gets the text of its own static as its accessible
    // name, renewed whenever that text changes (`labelId`), or for every label (nullopt). Where the
    // system keeps no such names the controls keep their own.
    void NameControlsLabelledBy(std::optional<int> labelId) const {
        for (const platform::ControlLabel& label : Labels()) {
            if (labelId && label.labelId != *labelId) continue;
            const HWND control = GetDlgItem(window_, label.controlId);
            const HWND text = GetDlgItem(window_, label.labelId);
            // A control or label missing from the window is skipped, where Item would throw.
            if (control != nullptr && text != nullptr) SetAccessibleName(control, TextOf(text));
        }
    }

    void ForgetAccessibleNames() const {
        for (const platform::ControlLabel& label : Labels()) {
            if (const HWND control = GetDlgItem(window_, label.controlId))
                ClearAccessibleName(control);
        }
    }

    std::span<const platform::ControlLabel> Labels() const { return dialog_.Template().labels; }

    HWND Item(int id) const {
        const HWND item = GetDlgItem(window_, id);
        // Thrown inside a handler, this ends in Guarded, which shows an error.
        if (item == nullptr) throw std::out_of_range("no control " + std::to_string(id));
        return item;
    }

    template <typename Wrapper>
    Wrapper& Control(std::map<int, std::unique_ptr<Wrapper>>& wrappers, int id) {
        // Made on first use and kept until RunModal returns, so callers may hold the reference for
        // that long. If Item throws, the empty entry stays and the next call tries again.
        auto& wrapper = wrappers[id];
        if (!wrapper) wrapper = std::make_unique<Wrapper>(Item(id));
        return *wrapper;
    }

    static std::string TextOf(HWND window) {
        // GetWindowTextW counts the terminator in the buffer size but not in its result: "Copy"
        // needs 5 places and comes back as 4, to which the text is cut.
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        return Narrow(text);
    }

    platform::Dialog& dialog_;
    HWND window_ = nullptr;
    bool passedOn_ = false;
    std::map<int, std::unique_ptr<ComboBoxControl>> combos_;
    std::map<int, std::unique_ptr<ProgressBarControl>> progressBars_;
};

}  // namespace

HWND WindowHandle(const platform::Dialog& dialog) {
    // The unchecked cast relies on the peer being a DialogWindow, the type CreateWindowPeer makes.
    return static_cast<const DialogWindow&>(dialog.Peer()).Handle();
}

HINSTANCE ProgramInstance() {
    return GetModuleHandleW(nullptr);
}

}  // namespace win32

namespace platform {

std::unique_ptr<WindowPeer> CreateWindowPeer(Dialog& dialog) {
    // The peer keeps a reference, so `dialog` must outlive it.
    return std::make_unique<win32::DialogWindow>(dialog);
}

}  // namespace platform
