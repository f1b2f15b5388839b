#pragma once

#include <gtk/gtk.h>

#include "platform/Dialog.h"

namespace gtkui {

// The GTK window of an open dialog; nullptr when the dialog has none.
GtkWindow* WindowOf(const layer::Dialog& dialog);

}  // namespace gtkui
