#pragma once

// What differs between the systems the copy child's platform runs on; internal to the platform.

namespace copyhost {

using SignalHandler = void (*)(int);
// The system's own signals and stop requests: `interrupt` for each request to stop; writes to a
// parent gone fail quietly.
void InstallHostSignalHandlers(SignalHandler interrupt);

}  // namespace copyhost
