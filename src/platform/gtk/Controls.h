#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ComboBoxModel.h"
#include "platform/ProgressBar.h"

namespace gtk {

// A drop-down list: the shared combo box rules, mirrored into a GtkComboBoxText. Every entry the
// user picks is reported, also the one already shown, and a selection changed from the keyboard.
// A long entry loses its middle to an ellipsis in the closed list; the tooltip shows each entry
// that begins with a mapped drive root ("E:") whole, with the folder it stands for.
class GtkCombo : public platform::ComboBoxModel {
public:
    GtkCombo(bool sorted, std::function<void()> picked);
    GtkCombo(const GtkCombo&) = delete;
    GtkCombo& operator=(const GtkCombo&) = delete;

    GtkWidget* Widget() const { return widget_; }

protected:
    void Changed() override;

private:
    static void OnChanged(GtkComboBox* box, gpointer self);
    static void OnPopupShown(GObject* box, GParamSpec* spec, gpointer self);
    static void OnMenuActivate(GtkWidget* menu, gchar* path, gpointer self);
    static gboolean OnQueryTooltip(GtkWidget* widget, gint x, gint y, gboolean keyboard,
                                   GtkTooltip* tooltip, gpointer self);
    void ConnectPopupMenu();

    GtkWidget* widget_;
    std::function<void()> picked_;
    std::vector<std::string> shown_;
    bool mirroring_ = false;
    bool reportedSincePopup_ = false;
    GtkWidget* popupMenu_ = nullptr;
};

// A progress bar: range and position as the program sets them, shown as a GtkProgressBar.
class GtkProgress : public platform::ProgressBar {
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

}  // namespace gtk
