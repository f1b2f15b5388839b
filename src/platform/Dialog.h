#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ComboBox.h"
#include "platform/DialogTemplate.h"
#include "platform/Icon.h"
#include "platform/ProgressBar.h"
#include "platform/SystemValues.h"
#include "platform/WindowPeer.h"

namespace platform {

// One row of a window's message table: (message, control id, notification) -> handler. For
// messages other than WM_COMMAND the id and the notification are not looked at.
struct MessageEntry {
    unsigned message;
    int controlId;
    unsigned notification;
    std::function<std::intptr_t(std::uintptr_t wParam, std::intptr_t lParam)> handler;
};
using MessageMap = std::vector<MessageEntry>;

// A modal dialog built on one of the program's dialog templates, with its message table. The
// platform creates the window from the template; every message the window receives comes back
// through Dispatch. The template outlives the dialog (the program's are constant data).
class Dialog {
public:
    Dialog(const DialogTemplate& layout, Dialog* parent);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    const DialogTemplate& Template() const { return layout_; }
    int TemplateId() const { return layout_.id; }
    // The window that owns this one while it runs: the parent, or else the program's main window
    // (the first dialog opened); none for the main window itself.
    Dialog* Owner() const;

    // Runs the dialog until EndDialog; returns the end code, or -1 when the window could not be
    // created.
    std::intptr_t DoModal();
    void EndDialog(std::intptr_t code);

    // Window operations.
    void SetText(std::string_view text);
    std::string GetText() const;
    bool EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    void CenterWindow();
    void SetTimer(std::uintptr_t id, unsigned milliseconds);
    void KillTimer(std::uintptr_t id);
    void Post(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    int ShowMessageBox(std::string_view text, std::string_view caption, unsigned type);

    // Controls by id.
    void SetItemText(int id, std::string_view text);
    std::string ItemText(int id) const;
    void EnableItem(int id, bool enable);
    bool IsItemEnabled(int id) const;
    ComboBox& Combo(int id);
    ProgressBar& Progress(int id);

    WindowPeer& Peer() { return *peer_; }
    const WindowPeer& Peer() const { return *peer_; }

    // Called by the platform once the window and its controls exist, before it is shown: the owner
    // is disabled for as long as this dialog runs, then OnInitDialog.
    bool HandleInitDialog();
    // Called by the platform for every message the window receives: the message table first, then
    // the dialog's default handling (IDOK and IDCANCEL end the dialog), then the platform's.
    std::intptr_t Dispatch(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    // The default processing of the message being dispatched: the close box (and Alt+F4) is the
    // Cancel command, anything else goes to the platform.
    std::intptr_t Default();

    // Every dialog whose window is open, oldest first: the program's top-level windows.
    static const std::vector<Dialog*>& OpenDialogs();
    // Sends a message to every open dialog, as the system does with device notifications; returns
    // each dialog's result, oldest dialog first.
    static std::vector<std::intptr_t> SendToAllOpenDialogs(unsigned message, std::uintptr_t wParam,
                                                           std::intptr_t lParam);
    // Tells every open dialog that the volume of a drive letter arrived (DBT_DEVICEARRIVAL) or went
    // (DBT_DEVICEREMOVECOMPLETE), with the system's volume block.
    static std::vector<std::intptr_t> SendVolumeChange(unsigned event, char letter);
    // Dispatches a message that was posted to `target`; one for a window that has closed since is
    // dropped, as the system drops it.
    static void DeliverPosted(Dialog* target, unsigned message, std::uintptr_t wParam,
                              std::intptr_t lParam);

protected:
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    virtual MessageMap GetMessageMap() { return {}; }

private:
    struct CurrentMessage {
        unsigned message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };

    const DialogTemplate& layout_;
    Dialog* parent_;
    std::unique_ptr<WindowPeer> peer_;
    MessageMap messageMap_;
    std::vector<CurrentMessage> dispatching_;
    Dialog* disabledOwner_ = nullptr;  // the owner this dialog disabled, to enable again at its end
};

}  // namespace platform
