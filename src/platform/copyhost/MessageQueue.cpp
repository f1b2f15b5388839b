// The copy child has no windows: no message ever waits for it.

#include "platform/MessageQueue.h"

namespace platform {

bool DispatchOneWaitingMessage() {
    return false;
}

}  // namespace platform
