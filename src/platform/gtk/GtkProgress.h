#pragma once

#include <gtk/gtk.h>

#include "platform/ProgressBar.h"

namespace gtkui {

// A progress bar: range and position as the program sets them, shown as a GtkProgressBar.
class GtkProgress : public layer::ProgressBar {
public:
    GtkProgress();
    GtkWidget* Widget() const { return widget_; }
    // Draws the bar as tall as the control, as the system's progress control is.
    void SetBarHeight(int pixels);
    void SetRange(int lower, int upper) override;
    void SetPos(int position) override;
    int GetPos() const override { return position_; }

private:
    void Show();
    GtkWidget* widget_;
    int lower_ = 0;
    int upper_ = 100;
    int position_ = 0;
};

}  // namespace gtkui
