#pragma once

// What differs between the systems the terminal platform runs on; internal to the platform.

namespace copyhost {

using SignalHandler = void (*)(int);
// The system's own signals: the stop request of its parent, and writes to a parent gone.
void InstallHostSignalHandlers(SignalHandler interrupt);

// Called before each file and now and then during one: where a pulled stick leaves its folder
// behind, the target's drive letter is given up then, so that nothing more is written there.
void CheckTargetDrive();

}  // namespace copyhost
