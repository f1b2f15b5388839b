/*
 * Keeps the dialogs that are running in one list and routes their messages, leaving the window
 * itself to a peer object. DoModal builds the message table, lists the dialog and blocks in the
 * peer. HandleInitDialog disables the owner, and the end of DoModal enables it again. Each message
 * enters through Dispatch, which tries the table, then the OK and Cancel commands, then Default.
 * Broadcasts and posted messages check the same list before they touch a dialog.
 */
#include "platform/Dialog.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
// Non-owning and oldest first; the front entry serves as owner for dialogs without a parent.
std::vector<Dialog*> openDialogs;
}

// The peer receives this dialog while it is still being constructed: layout_ and parent_ are set
// by then, the members declared after peer_ are not.
Dialog::Dialog(const DialogTemplate& layout, Dialog* parent)
    : layout_(layout), parent_(parent), peer_(CreateWindowPeer(*this)) {}

Dialog::~Dialog() = default;

Dialog* Dialog::Owner() const {
    if (parent_ != nullptr) return parent_;
    return openDialogs.empty() || openDialogs.front() == this ? nullptr : openDialogs.front();
}

std::intptr_t Dialog::DoModal() {
    // Fetched here rather than in the constructor, where the virtual call would not reach the
    // derived class's table.
    messageMap_ = GetMessageMap();
    Dialog* const owner = Owner();
    openDialogs.push_back(this);
    struct Closing {
        Dialog& dialog;
        ~Closing() {
            // Runs on every way out of RunModal, an exception included, so no finished dialog
            // stays listed.
            std::erase(openDialogs, &dialog);
            // The owner takes input again once its modal window has gone.
            if (Dialog* owner = std::exchange(dialog.disabledOwner_, nullptr)) {
                owner->EnableWindow(true);
            }
        }
    } closing{*this};
    return peer_->RunModal(owner);
}

void Dialog::EndDialog(std::intptr_t code) {
    peer_->End(code);
}

void Dialog::SetText(std::string_view text) {
    peer_->SetCaption(text);
}
std::string Dialog::GetText() const {
    return peer_->Caption();
}
bool Dialog::EnableWindow(bool enable) {
    return peer_->Enable(enable);
}
bool Dialog::IsWindowEnabled() const {
    return peer_->IsEnabled();
}
void Dialog::CenterWindow() {
    peer_->CenterOnOwner();
}
void Dialog::SetTimer(std::uintptr_t id, unsigned milliseconds) {
    peer_->StartTimer(id, milliseconds);
}
void Dialog::KillTimer(std::uintptr_t id) {
    peer_->StopTimer(id);
}
void Dialog::Post(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    peer_->PostToWindow(message, wParam, lParam);
}
int Dialog::ShowMessageBox(std::string_view text, std::string_view caption, unsigned type) {
    // The box is modal: its owner takes no input until it has been answered.
    const bool wasDisabled = EnableWindow(false);
    const int answer = peer_->ShowMessageBox(text, caption, type);
    // A window that was already disabled stays so, because whoever disabled it still counts on
    // that.
    if (!wasDisabled) EnableWindow(true);
    return answer;
}

void Dialog::SetItemText(int id, std::string_view text) {
    peer_->SetItemText(id, text);
}
std::string Dialog::ItemText(int id) const {
    return peer_->ItemText(id);
}
void Dialog::EnableItem(int id, bool enable) {
    peer_->EnableItem(id, enable);
}
bool Dialog::IsItemEnabled(int id) const {
    return peer_->IsItemEnabled(id);
}
ComboBox& Dialog::Combo(int id) {
    return peer_->Combo(id);
}
ProgressBar& Dialog::Progress(int id) {
    return peer_->Progress(id);
}

bool Dialog::HandleInitDialog() {
    Dialog* const owner = Owner();
    // An owner that is already disabled is not recorded, so this dialog's end cannot enable it too
    // early.
    if (owner != nullptr && owner->IsWindowEnabled()) {
        owner->EnableWindow(false);
        disabledOwner_ = owner;
    }
    return OnInitDialog();
}

std::intptr_t Dialog::Dispatch(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    // A stack, because a handler may cause another Dispatch; once that returns, Default again sees
    // the outer message.
    dispatching_.push_back({message, wParam, lParam});
    struct Done {
        std::vector<CurrentMessage>& stack;
        ~Done() { stack.pop_back(); }
    } done{dispatching_};

    const auto entry =
        std::find_if(messageMap_.begin(), messageMap_.end(), [&](const MessageEntry& e) {
            return e.message == message &&
                   (message != WM_COMMAND || (e.controlId == CommandId(wParam) &&
                                              e.notification == CommandNotification(wParam)));
        });
    // A table entry for IDOK or IDCANCEL with BN_CLICKED therefore replaces OnOK or OnCancel.
    if (entry != messageMap_.end()) return entry->handler(wParam, lParam);
    if (message == WM_COMMAND && CommandNotification(wParam) == BN_CLICKED) {
        if (CommandId(wParam) == IDOK) {
            OnOK();
            return 0;
        }
        if (CommandId(wParam) == IDCANCEL) {
            OnCancel();
            return 0;
        }
    }
    return Default();
}

std::intptr_t Dialog::Default() {
    if (dispatching_.empty()) return 0;
    // Copied, since the nested Dispatch below may reallocate the stack.
    const CurrentMessage current = dispatching_.back();
    // The low four bits of a system command are the system's own: 0xF063 still counts as SC_CLOSE,
    // 0xF060.
    if (current.message == WM_SYSCOMMAND && (current.wParam & 0xFFF0u) == SC_CLOSE) {
        Dispatch(WM_COMMAND, CommandParam(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    return peer_->DefaultProcessing(current.message, current.wParam, current.lParam);
}

const std::vector<Dialog*>& Dialog::OpenDialogs() {
    return openDialogs;
}

std::vector<std::intptr_t> Dialog::SendToAllOpenDialogs(unsigned message, std::uintptr_t wParam,
                                                        std::intptr_t lParam) {
    std::vector<std::intptr_t> results;
    // Handlers may open or close dialogs, which changes the list; one opened meanwhile does not
    // get this message.
    const std::vector<Dialog*> targets = openDialogs;
    for (Dialog* dialog : targets) {
        // A handler may close a later dialog; only windows still open receive the message.
        if (std::find(openDialogs.begin(), openDialogs.end(), dialog) != openDialogs.end()) {
            results.push_back(dialog->Dispatch(message, wParam, lParam));
        }
    }
    return results;
}

std::vector<std::intptr_t> Dialog::SendVolumeChange(unsigned event, char letter) {
    // The letter must be upper case: E gives 1 << 4, or 0x10. The block lives only during this
    // call, so handlers must not keep its address.
    const VolumeBroadcast block{sizeof(VolumeBroadcast), DBT_DEVTYP_VOLUME, 0, 1u << (letter - 'A'),
                                0};
    return SendToAllOpenDialogs(WM_DEVICECHANGE, event, reinterpret_cast<std::intptr_t>(&block));
}

void Dialog::DeliverPosted(Dialog* target, unsigned message, std::uintptr_t wParam,
                           std::intptr_t lParam) {
    // The pointer is only compared until it is found, as its dialog may be destroyed already.
    if (std::find(openDialogs.begin(), openDialogs.end(), target) != openDialogs.end()) {
        target->Dispatch(message, wParam, lParam);
    }
}

}  // namespace platform
