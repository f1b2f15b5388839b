// The copy host's message queue and pump.

#include "platform/MessageQueue.h"
#include "platform/Dialog.h"
#include "platform/copyhost/RunState.h"

namespace platform {

bool DispatchOneWaitingMessage() {
    auto& queue = copyhost::GetState().queue;
    if (queue.empty()) return false;
    const copyhost::QueuedMessage message = queue.front();
    queue.pop_front();
    Dialog::DeliverPosted(message.target, message.message, message.wParam, message.lParam);
    return true;
}

}  // namespace platform
