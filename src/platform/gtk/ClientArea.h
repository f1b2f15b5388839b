#pragma once

#include <gtk/gtk.h>

namespace gtk {

// The client area of a dialog: a fixed layout that asks for exactly the size its template gives
// it, whatever its controls ask for (a long text that wraps asks for more height than its
// control has), so that the window has the same size in every language and at every scale.
GtkWidget* NewClientArea(int width, int height);

}  // namespace gtk
