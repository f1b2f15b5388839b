// The Linux desktop program: GTK, then the application object, which runs the whole program; or,
// given a command (copy, list, watch), the terminal front-end, without GTK.

#include <gtk/gtk.h>

#include "app/QuintrelApp.h"
#include "cli/Commands.h"
#include "platform/gtk/AppIcon.h"

int main(int argc, char** argv) {
    if (argc > 1) return cli::RunCommandLine(argc, argv);
    // Creating the font map starts loading the font configuration on a thread of its own, so it
    // loads while GTK starts, the icons decode and the drives are read, rather than when text is
    // first measured. GTK takes this same default font map for its widgets.
    pango_cairo_font_map_get_default();
    gtk_init(&argc, &argv);
    gtk_window_set_default_icon_list(gtk::ApplicationIcon().images);
    app::theApp.InitInstance();
    return 0;
}
