#include "platform/gtk/GtkProgress.h"

#include <algorithm>

namespace gtkui {

GtkProgress::GtkProgress() : widget_(gtk_progress_bar_new()) {}

void GtkProgress::SetRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    Show();
}

void GtkProgress::SetPos(int position) {
    position_ = std::clamp(position, std::min(lower_, upper_), std::max(lower_, upper_));
    Show();
}

void GtkProgress::Show() {
    const double span = upper_ - lower_;
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(widget_),
                                  span != 0 ? (position_ - lower_) / span : 0.0);
}

}  // namespace gtkui
