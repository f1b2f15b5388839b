/*
 * Gives windows a title bar made by the program and keeps the busy cursor in step on them.
 * UseTitleBar fits the bar and also hooks the window's realisation, so a window opened during a
 * wait takes the busy cursor as soon as it has a surface to carry it.
 */
#include "platform/gtk/WindowLook.h"

#include "platform/WaitCursor.h"

namespace gtk {

namespace {

// The close box as the title bar draws its own, but out of the tab order: the keyboard closes a
// window with Escape or Alt+F4, and Enter never reaches the title bar.
GtkWidget* NewCloseBox(GtkWindow* window) {
    GtkWidget* button = gtk_button_new_from_icon_name("window-close-symbolic", GTK_ICON_SIZE_MENU);
    gtk_widget_set_can_focus(button, FALSE);
    gtk_widget_set_valign(button, GTK_ALIGN_CENTER);
    GtkStyleContext* style = gtk_widget_get_style_context(button);
    gtk_style_context_add_class(style, "titlebutton");
    gtk_style_context_add_class(style, "close");
    atk_object_set_name(gtk_widget_get_accessible(button), "Close");
    // Closing this way raises the same delete-event as the window manager's request, so the
    // window's own handler can still refuse.
    g_signal_connect_swapped(button, "clicked", G_CALLBACK(gtk_window_close), window);
    gtk_widget_show(button);
    return button;
}

}  // namespace

GtkWidget* UseTitleBar(GtkWindow* window, const std::string& title, bool closable) {
    GtkWidget* bar = gtk_header_bar_new();
    gtk_header_bar_set_title(GTK_HEADER_BAR(bar), title.c_str());
    gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(bar), FALSE);
    if (closable) gtk_header_bar_pack_end(GTK_HEADER_BAR(bar), NewCloseBox(window));
    gtk_widget_show(bar);
    // GTK expects a custom title bar before the window is realised, so this comes before the
    // window is shown.
    gtk_window_set_titlebar(window, bar);
    gtk_window_set_title(window, title.c_str());
    gtk_window_set_deletable(window, closable);
    ApplyBusyCursorWhenRealised(GTK_WIDGET(window));
    return bar;
}

void ShowBusyCursorOver(GtkWidget* window, bool busy) {
    GdkWindow* surface = gtk_widget_get_window(window);
    // A window that is not yet realised has no surface; the realize handler catches up on it
    // later.
    if (surface == nullptr) return;
    GdkCursor* cursor =
        busy ? gdk_cursor_new_from_name(gdk_window_get_display(surface), "wait") : nullptr;
    gdk_window_set_cursor(surface, cursor);
    if (cursor != nullptr) g_object_unref(cursor);
}

void ApplyBusyCursorWhenRealised(GtkWidget* window) {
    // Connected after the default handler, which creates the surface that the cursor is set on.
    g_signal_connect_after(window, "realize", G_CALLBACK(+[](GtkWidget* realised, gpointer) {
                               if (platform::WaitCursorDepth() > 0)
                                   ShowBusyCursorOver(realised, true);
                           }),
                           nullptr);
}

}  // namespace gtk
