#pragma once

// What differs between the systems the terminal platform runs on; internal to the platform.

namespace terminal {

using SignalHandler = void (*)(int);
// The system's own signals: the stop request of its parent, and writes to a parent gone.
void InstallHostSignalHandlers(SignalHandler interrupt);

}  // namespace terminal
