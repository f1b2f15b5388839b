// The system services of the headless platform, answered from the state that tests set.

#include <utility>

#include "platform/AppPath.h"
#include "platform/Icon.h"
#include "platform/MessageQueue.h"
#include "platform/Shell.h"
#include "platform/WaitCursor.h"
#include "platform/headless/State.h"

namespace platform {

bool DispatchOneWaitingMessage() {
    auto& queue = headless::GetState().queue;
    if (queue.empty()) return false;
    headless::QueuedMessage message = std::move(queue.front());
    queue.pop_front();
    if (message.task) {
        message.task();
    } else {
        Dialog::DeliverPosted(message.target, message.message, message.wParam, message.lParam);
    }
    return true;
}

void ShowBusyCursor(bool busy) {
    headless::GetState().busyHistory.push_back(busy);
}

bool OpenDocument(Dialog&, const std::string& path) {
    headless::GetState().openedDocuments.push_back(path);
    return headless::GetState().shellSucceeds;
}

std::string ExecutablePath() {
    return headless::GetState().executablePath;
}

IconHandle LoadApplicationIcon() {
    static const char icon = 0;
    return &icon;
}

}  // namespace platform
