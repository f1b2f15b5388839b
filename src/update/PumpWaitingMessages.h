#pragma once

// Dispatches every message that waits for the user-interface thread, under the wait cursor, and
// returns as soon as none is left; never waits for one.
void PumpWaitingMessages();
