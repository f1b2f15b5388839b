// The copy host's message queue and pump, which count the bytes of the copy run.

#include <cerrno>

#include "platform/Dialog.h"
#include "platform/File.h"
#include "platform/MessageQueue.h"
#include "platform/copyhost/RunState.h"

namespace platform {

// The copy run pumps once before each block: here the run learns that it was interrupted (it
// fails like a write that did not happen), and the byte count moves on.
bool DispatchOneWaitingMessage() {
    if (copyhost::Interrupted()) {
        throw FileError(FileErrorCause::Other, "interrupted");
    }
    auto& queue = copyhost::GetState().queue;
    if (queue.empty()) {
        copyhost::GetState().meter.BlockStarting();
        return false;
    }
    const copyhost::QueuedMessage message = queue.front();
    queue.pop_front();
    Dialog::DeliverPosted(message.target, message.message, message.wParam, message.lParam);
    return true;
}

}  // namespace platform
