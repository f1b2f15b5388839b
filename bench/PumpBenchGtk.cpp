// On the GTK platform with the display in DISPLAY and one window shown, as the copy dialog is.

#include <gtk/gtk.h>

#include "PumpBench.h"

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_show(window);
    while (gtk_events_pending()) gtk_main_iteration();
    return RunPumpBench("GTK", argc, argv);
}
