#pragma once

namespace platform {

// The busy cursor over the program's windows, counted: it shows from the first Begin until the
// matching last End.
void BeginWaitCursor();
void EndWaitCursor();
int WaitCursorDepth();

// Shows the busy cursor for as long as the object lives.
class WaitCursor {
public:
    WaitCursor() { BeginWaitCursor(); }
    ~WaitCursor() { EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Implemented by each platform: show (true) or hide (false) the busy cursor. Called by the counter
// when it leaves or reaches zero.
void ShowBusyCursor(bool busy);

}  // namespace platform
