// The headless platform's message queue, filled by posts and tasks and emptied by the pump.

#include <utility>

#include "platform/MessageQueue.h"
#include "platform/headless/TestState.h"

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

}  // namespace platform
