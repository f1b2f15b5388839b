/*
 * Maps a position within an integer range to the fraction from 0 to 1 that GTK's progress bar
 * takes.
 */
#include "platform/gtk/GtkProgress.h"

#include <algorithm>
#include <string>

namespace gtkui {

GtkProgress::GtkProgress() : widget_(gtk_progress_bar_new()) {}

void GtkProgress::SetBarHeight(int pixels) {
    // Two pixels are taken off and at least one is kept: 20 gives 18px, and 2 gives 1px.
    const std::string css = "progressbar trough, progressbar progress { min-height: " +
                            std::to_string(std::max(pixels - 2, 1)) + "px; }";
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    // The priority is one above the application level, so this height wins over a min-height set
    // by a style sheet at that level.
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget_),
                                   GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
    g_object_unref(provider);
}

void GtkProgress::SetRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    Show();
}

void GtkProgress::SetPos(int position) {
    // std::clamp needs its bounds in order, so a range given backwards is sorted first.
    position_ = std::clamp(position, std::min(lower_, upper_), std::max(lower_, upper_));
    Show();
}

void GtkProgress::Show() {
    // A double span avoids integer division: 50 in 0 to 200 gives 0.25. A backwards range works
    // too, as 25 in 100 to 0 gives 0.75, and an empty range shows an empty bar.
    const double span = upper_ - lower_;
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(widget_),
                                  span != 0 ? (position_ - lower_) / span : 0.0);
}

}  // namespace gtkui
