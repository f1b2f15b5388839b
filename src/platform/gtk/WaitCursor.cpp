// The busy cursor over every window of the GTK platform.

#include <gtk/gtk.h>

#include "platform/WaitCursor.h"
#include "platform/gtk/WindowLook.h"

namespace platform {

void ShowBusyCursor(bool busy) {
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next) {
        gtk::ShowBusyCursorOver(GTK_WIDGET(item->data), busy);
    }
    g_list_free(windows);
    gdk_display_flush(gdk_display_get_default());
}

}  // namespace platform
