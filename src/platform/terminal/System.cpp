// The system services of the terminal platform: the message queue and pump, and the services that
// a program without a display does without (busy cursor, documents, icon).

#include "platform/Dialog.h"
#include "platform/Icon.h"
#include "platform/MessageQueue.h"
#include "platform/Shell.h"
#include "platform/WaitCursor.h"
#include "platform/terminal/State.h"

namespace platform {

bool DispatchOneWaitingMessage() {
    auto& queue = terminal::GetState().queue;
    if (queue.empty()) return false;
    const terminal::QueuedMessage message = queue.front();
    queue.pop_front();
    Dialog::DeliverPosted(message.target, message.message, message.wParam, message.lParam);
    return true;
}

void ShowBusyCursor(bool) {}

bool OpenDocument(Dialog&, const std::string&) {
    return false;
}

IconHandle LoadApplicationIcon() {
    static const char icon = 0;
    return &icon;
}

}  // namespace platform
