// The Linux desktop program: GTK, then the application object, which runs the whole program.

#include <gtk/gtk.h>

#include "app/QuintrelApp.h"
#include "platform/gtk/AppIcon.h"

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    const gtkui::AppIcon& icon = gtkui::ApplicationIcon();
    GList* icons = g_list_append(g_list_append(nullptr, icon.large), icon.small);
    gtk_window_set_default_icon_list(icons);
    g_list_free(icons);
    theApp.InitInstance();
    return 0;
}
