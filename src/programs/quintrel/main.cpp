// The Linux desktop program: GTK, then the application object, which runs the whole program. Given
// a command (copy, list, watch, --help ...), it hands the command line over to the terminal
// program beside it, so that the window starts without a command-line parser or iostreams.

#include <gtk/gtk.h>

#include "TerminalProgram.h"
#include "app/QuintrelApp.h"
#include "platform/gtk/AppIcon.h"
#include "platform/gtk/SessionBus.h"

int main(int argc, char** argv) {
    if (argc > 1) return RunTerminalProgram(argc, argv);
    gtk::UseNoSessionBusWhereThereIsNone();
    // Creating the font map starts loading the font configuration on a thread of its own, so it
    // loads while GTK starts, the icons decode and the drives are read, rather than when text is
    // first measured. GTK takes this same default font map for its widgets.
    pango_cairo_font_map_get_default();
    gtk_init(&argc, &argv);
    gtk_window_set_default_icon_list(gtk::ApplicationIcon().images);
    app::theApp.InitInstance();
    return 0;
}
