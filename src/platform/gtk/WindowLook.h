#pragma once

#include <gtk/gtk.h>

#include <string>

namespace gtk {

// Gives the window a title bar of its own (drawn by the program, so it looks the same with any
// window manager or none) showing `title`, with a close button when `closable`. Returns the bar.
GtkWidget* UseTitleBar(GtkWindow* window, const std::string& title, bool closable);

// Shows the busy cursor (or the normal one) over the window, and over every window that is realised
// while the busy cursor is on.
void ShowBusyCursorOver(GtkWidget* window, bool busy);
void ApplyBusyCursorWhenRealised(GtkWidget* window);

}  // namespace gtk
