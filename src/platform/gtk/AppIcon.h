#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace gtk {

// The application icon (resource 128) in its two sizes; what the program's icon handle points to.
struct AppIcon {
    GdkPixbuf* large;  // 32x32
    GdkPixbuf* small;  // 16x16
};

// Loaded from the images built into the program, once, and kept for the whole run.
const AppIcon& ApplicationIcon();

}  // namespace gtk
