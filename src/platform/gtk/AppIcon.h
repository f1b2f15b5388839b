#pragma once

#include <gtk/gtk.h>

namespace gtk {

// The application icon (resource 128) in the sizes built into the program, 16 to 128 pixels; what
// the program's icon handle points to.
struct AppIcon {
    GList* images;  // of GdkPixbuf*, smallest first: the list GTK's window icon functions take
};

// Loaded from the images built into the program, once, and kept for the whole run.
const AppIcon& ApplicationIcon();

// A new image widget that shows `icon` at `size` pixels, drawn from the image of the size the
// widget's scale factor needs, so that it is sharp at a scale of 2 too; it follows changes of the
// scale factor.
GtkWidget* NewIconImage(const AppIcon& icon, int size);

}  // namespace gtk
