#include "update/PumpWaitingMessages.h"

#include "platform/MessageQueue.h"
#include "platform/WaitCursor.h"

void PumpWaitingMessages() {
    // Ends the wait cursor also when a handler run from here raises.
    const layer::WaitCursor wait;
    while (layer::DispatchOneWaitingMessage()) {
    }
}
