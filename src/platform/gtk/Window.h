#pragma once

#include <gtk/gtk.h>

#include "platform/Dialog.h"

namespace gtk {

// The GTK window of an open dialog; nullptr when the dialog has none.
GtkWindow* WindowOf(const platform::Dialog& dialog);

}  // namespace gtk
