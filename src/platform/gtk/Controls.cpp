#include "platform/gtk/Controls.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include "platform/DriveMap.h"

namespace gtk {

GtkCombo::GtkCombo(bool sorted, std::function<void()> picked)
    : platform::ComboBoxModel(sorted),
      widget_(gtk_combo_box_text_new()),
      picked_(std::move(picked)) {
    g_signal_connect(widget_, "changed", G_CALLBACK(OnChanged), this);
    g_signal_connect(widget_, "notify::popup-shown", G_CALLBACK(OnPopupShown), this);
    gtk_widget_set_has_tooltip(widget_, TRUE);
    g_signal_connect(widget_, "query-tooltip", G_CALLBACK(OnQueryTooltip), this);
    // A long entry loses its middle to an ellipsis rather than widening the list past its template
    // width, so that both its drive letter and the end that tells drives apart stay in sight; the
    // open list and the tooltip show it whole.
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(widget_));
    for (GList* cell = cells; cell != nullptr; cell = cell->next)
        g_object_set(cell->data, "ellipsize", PANGO_ELLIPSIZE_MIDDLE, nullptr);
    g_list_free(cells);
}

void GtkCombo::Changed() {
    mirroring_ = true;
    GtkComboBoxText* box = GTK_COMBO_BOX_TEXT(widget_);
    if (Entries() != shown_) {
        gtk_combo_box_text_remove_all(box);
        for (const std::string& entry : Entries())
            gtk_combo_box_text_append_text(box, entry.c_str());
        shown_ = Entries();
    }
    gtk_combo_box_set_active(GTK_COMBO_BOX(widget_), GetCurSel());
    mirroring_ = false;
    // A screen reader names the list by what it shows. GTK's own name of a combo box keeps the
    // last entry it showed once it shows none; so the name is set from the model, empty included.
    const int selected = GetCurSel();
    atk_object_set_name(gtk_widget_get_accessible(widget_),
                        selected >= 0 ? GetLBText(selected).c_str() : "");
}

void GtkCombo::OnChanged(GtkComboBox* box, gpointer self) {
    auto* combo = static_cast<GtkCombo*>(self);
    if (combo->mirroring_) return;
    combo->mirroring_ = true;
    combo->platform::ComboBoxModel::SetCurSel(gtk_combo_box_get_active(box));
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
    if (menu == nullptr || menu == popupMenu_) return;
    if (g_signal_lookup("menu-activate", G_OBJECT_TYPE(menu)) == 0) return;
    popupMenu_ = menu;
    g_signal_connect(menu, "menu-activate", G_CALLBACK(OnMenuActivate), this);
}

void GtkCombo::OnMenuActivate(GtkWidget*, gchar* path, gpointer self) {
    auto* combo = static_cast<GtkCombo*>(self);
    // The combo box's own handler ran first; a change has been reported already.
    if (combo->reportedSincePopup_ || path == nullptr) return;
    if (std::atoi(path) != combo->GetCurSel()) return;
    combo->reportedSincePopup_ = true;
    combo->picked_();
}

gboolean GtkCombo::OnQueryTooltip(GtkWidget*, gint, gint, gboolean, GtkTooltip* tooltip,
                                  gpointer self) {
    std::string text;
    for (const std::string& entry : static_cast<GtkCombo*>(self)->Entries()) {
        if (entry.size() < 3 || entry[1] != ':' || entry[2] != '\\') continue;
        const auto folder = platform::DriveMap::Instance().Folder(entry[0]);
        if (!folder) continue;
        if (!text.empty()) text += '\n';
        // The whole entry, which the closed list may cut short, and the folder it stands for.
        text += entry;
        if (!entry.ends_with(*folder)) text += "  " + *folder;
    }
    if (text.empty()) return FALSE;
    gtk_tooltip_set_text(tooltip, text.c_str());
    return TRUE;
}

GtkProgress::GtkProgress() : widget_(gtk_progress_bar_new()) {}

void GtkProgress::SetBarHeight(int pixels) {
    const std::string css = "progressbar trough, progressbar progress { min-height: " +
                            std::to_string(std::max(pixels - 2, 1)) + "px; }";
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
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
    position_ = std::clamp(position, std::min(lower_, upper_), std::max(lower_, upper_));
    Show();
}

void GtkProgress::Show() {
    const double span = upper_ - lower_;
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(widget_),
                                  span != 0 ? (position_ - lower_) / span : 0.0);
}

}  // namespace gtk
