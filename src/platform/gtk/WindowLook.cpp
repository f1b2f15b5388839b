#include "platform/gtk/WindowLook.h"

#include "platform/WaitCursor.h"

namespace gtk {

GtkWidget* UseTitleBar(GtkWindow* window, const std::string& title, bool closable) {
    GtkWidget* bar = gtk_header_bar_new();
    gtk_header_bar_set_title(GTK_HEADER_BAR(bar), title.c_str());
    gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(bar), closable);
    gtk_header_bar_set_decoration_layout(GTK_HEADER_BAR(bar), ":close");
    gtk_widget_show(bar);
    gtk_window_set_titlebar(window, bar);
    gtk_window_set_title(window, title.c_str());
    gtk_window_set_deletable(window, closable);
    ApplyBusyCursorWhenRealised(GTK_WIDGET(window));
    return bar;
}

void ShowBusyCursorOver(GtkWidget* window, bool busy) {
    GdkWindow* surface = gtk_widget_get_window(window);
    if (surface == nullptr) return;
    GdkCursor* cursor =
        busy ? gdk_cursor_new_from_name(gdk_window_get_display(surface), "wait") : nullptr;
    gdk_window_set_cursor(surface, cursor);
    if (cursor != nullptr) g_object_unref(cursor);
}

void ApplyBusyCursorWhenRealised(GtkWidget* window) {
    g_signal_connect_after(window, "realize", G_CALLBACK(+[](GtkWidget* realised, gpointer) {
                               if (platform::WaitCursorDepth() > 0)
                                   ShowBusyCursorOver(realised, true);
                           }),
                           nullptr);
}

}  // namespace gtk
