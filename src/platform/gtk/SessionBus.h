#pragma once

namespace gtk {

// Where the user's session has no message bus, GLib and the accessibility bridge would start one
// (and an accessibility bus on it) that outlive the program. Called before GTK starts, this tells
// them that there is none. A session with a bus keeps it, and so does a screen reader, which
// listens on the session's bus (or on an accessibility bus that the X display names, still found).
void UseNoSessionBusWhereThereIsNone();

}  // namespace gtk
