#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Icon.h"

namespace platform {

class ComboBox;
class Dialog;
class ProgressBar;

struct Size {
    int cx = 0;
    int cy = 0;
};

// The platform's side of one dialog window. Dialog forwards to it; each platform implements it.
// Method names avoid those that the Windows headers define as macros.
class WindowPeer {
public:
    virtual ~WindowPeer() = default;

    // Creates the window from the dialog's template, owned by `owner`'s window (none when null),
    // calls Dialog::HandleInitDialog, shows the window and runs its modal loop until End is called.
    // Returns the end code; -1 when the window could not be created. Disabling the owner is the
    // dialog's own business (Dialog::DoModal).
    virtual std::intptr_t RunModal(Dialog* owner) = 0;
    virtual void End(std::intptr_t code) = 0;

    virtual void SetCaption(std::string_view text) = 0;
    virtual std::string Caption() const = 0;
    virtual bool Enable(bool enable) = 0;  // returns whether the window was disabled before
    virtual bool IsEnabled() const = 0;
    virtual void CenterOnOwner() = 0;  // over the owner, or on the screen for a window without one

    // One-shot or repeating timers deliver WM_TIMER with the id until killed.
    virtual void StartTimer(std::uintptr_t id, unsigned milliseconds) = 0;
    virtual void StopTimer(std::uintptr_t id) = 0;
    // Queues a message for the window; the modal loop or the pump dispatches it later.
    virtual void PostToWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
    // The system's default processing of a message that neither the dialog's table nor the
    // dialog's own defaults handle.
    virtual std::intptr_t DefaultProcessing(unsigned message, std::uintptr_t wParam,
                                            std::intptr_t lParam) = 0;

    // A modal message box owned by this window; returns the button pressed (IDOK, IDRETRY,
    // IDCANCEL; closing it without a button counts as IDCANCEL).
    virtual int ShowMessageBox(std::string_view text, std::string_view caption, unsigned type) = 0;

    // Controls, found by control id.
    virtual void SetItemText(int id, std::string_view text) = 0;
    virtual std::string ItemText(int id) const = 0;
    virtual void EnableItem(int id, bool enable) = 0;
    virtual bool IsItemEnabled(int id) const = 0;
    virtual ComboBox& Combo(int id) = 0;
    virtual ProgressBar& Progress(int id) = 0;

    // System menu, icons and the drawing of a minimised window.
    virtual bool HasSystemMenu() const = 0;
    virtual void AppendSystemMenuSeparator() = 0;
    virtual void AppendSystemMenuItem(unsigned command, std::string_view text) = 0;
    virtual void SetIcon(IconHandle icon, bool big) = 0;
    virtual bool IsIconic() const = 0;
    virtual Size IconSize() const = 0;
    virtual Size ClientSize() const = 0;
    // Paints the minimised window: erases the icon background and draws the icon at x, y.
    virtual void PaintIconic(IconHandle icon, int x, int y) = 0;
};

// Implemented by each platform: the peer of a new dialog.
std::unique_ptr<WindowPeer> CreateWindowPeer(Dialog& dialog);

}  // namespace platform
