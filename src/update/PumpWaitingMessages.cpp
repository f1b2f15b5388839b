#include "update/PumpWaitingMessages.h"

#include "platform/MessageQueue.h"
#include "platform/WaitCursor.h"

void PumpWaitingMessages() {
    layer::BeginWaitCursor();
    while (layer::DispatchOneWaitingMessage()) {
    }
    layer::EndWaitCursor();
}
