/*
 * Keeps a GTK combo box and the shared list model in step in both directions. Changed() copies the
 * model into the widget, OnChanged() copies the user's pick back, and mirroring_ stops either from
 * setting off the other. Picking the shown entry again takes a separate path through the popup
 * menu, with reportedSincePopup_ keeping one pick from being reported twice.
 */
#include "platform/gtk/GtkCombo.h"

#include <cstdlib>

namespace gtkui {

GtkCombo::GtkCombo(bool sorted, std::function<void()> picked)
    : layer::ComboBoxModel(sorted), widget_(gtk_combo_box_text_new()), picked_(std::move(picked)) {
    g_signal_connect(widget_, "changed", G_CALLBACK(OnChanged), this);
    g_signal_connect(widget_, "notify::popup-shown", G_CALLBACK(OnPopupShown), this);
}

void GtkCombo::Changed() {
    // Emptying the list and setting the active row both emit "changed", which OnChanged would
    // otherwise take for a user's pick.
    mirroring_ = true;
    GtkComboBoxText* box = GTK_COMBO_BOX_TEXT(widget_);
    // The rows are rebuilt only when the entries differ from those last shown; a mere change of
    // selection leaves them alone.
    if (Entries() != shown_) {
        gtk_combo_box_text_remove_all(box);
        for (const std::string& entry : Entries())
            gtk_combo_box_text_append_text(box, entry.c_str());
        shown_ = Entries();
    }
    gtk_combo_box_set_active(GTK_COMBO_BOX(widget_), GetCurSel());
    mirroring_ = false;
}

void GtkCombo::OnChanged(GtkComboBox* box, gpointer self) {
    auto* combo = static_cast<GtkCombo*>(self);
    if (combo->mirroring_) return;
    combo->mirroring_ = true;
    // The qualified name calls the base class's version directly, without virtual dispatch.
    combo->layer::ComboBoxModel::SetCurSel(gtk_combo_box_get_active(box));
    combo->mirroring_ = false;
    combo->reportedSincePopup_ = true;
    combo->picked_();
}

// GTK reports no change when the entry already shown is picked again; the popup menu's own
// activation does, so it is watched while the popup is open.
void GtkCombo::OnPopupShown(GObject*, GParamSpec*, gpointer self) {
    auto* combo = static_cast<GtkCombo*>(self);
    gboolean shown = FALSE;
    g_object_get(combo->widget_, "popup-shown", &shown, nullptr);
    if (shown) {
        combo->reportedSincePopup_ = false;
        combo->ConnectPopupMenu();
    }
}

void GtkCombo::ConnectPopupMenu() {
    AtkObject* accessible = gtk_combo_box_get_popup_accessible(GTK_COMBO_BOX(widget_));
    GtkWidget* menu =
        accessible != nullptr ? gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible)) : nullptr;
    // The same menu can turn up at each opening; connecting again would run the handler twice per
    // pick.
    if (menu == nullptr || menu == popupMenu_) return;
    // Not every popup widget has this signal, and connecting to a missing one makes GLib warn.
    if (g_signal_lookup("menu-activate", G_OBJECT_TYPE(menu)) == 0) return;
    popupMenu_ = menu;
    g_signal_connect(menu, "menu-activate", G_CALLBACK(OnMenuActivate), this);
}

void GtkCombo::OnMenuActivate(GtkWidget*, gchar* path, gpointer self) {
    auto* combo = static_cast<GtkCombo*>(self);
    // The combo box's own handler ran first; a change has been reported already.
    if (combo->reportedSincePopup_ || path == nullptr) return;
    // The path of a row in a flat list is its index as text, so "2" is the third entry. Only the
    // entry already selected is reported here.
    if (std::atoi(path) != combo->GetCurSel()) return;
    combo->reportedSincePopup_ = true;
    combo->picked_();
}

}  // namespace gtkui
