#pragma once

namespace platform {

// Takes one waiting message of the program's user-interface thread from its queue and dispatches it
// to its window. Returns false, without waiting, when no message waits.
bool DispatchOneWaitingMessage();

}  // namespace platform
