/*
 * Carries a dialog template's font over to GTK along two paths that start from the same
 * DialogFont. DialogFontOf combines the desktop's family with the template's size, weight and
 * slant. MeasureBaseUnits turns that font into a Pango description to measure it, and
 * ApplyDialogFont writes the same values as CSS for the widgets. The two must describe the same
 * font, because base units measured with one font do not fit controls drawn in another.
 */
#include "platform/gtk/DialogFont.h"

#include <memory>

namespace gtk {

namespace {

using FontDescription =
    std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

FontDescription Describe(const DialogFont& font) {
    FontDescription description(pango_font_description_new(), &pango_font_description_free);
    pango_font_description_set_family(description.get(), font.family.c_str());
    // Pango counts sizes in 1/PANGO_SCALE of a point, with PANGO_SCALE being 1024, so 9 points
    // become 9216.
    pango_font_description_set_size(description.get(), font.pointSize * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(font.weight));
    pango_font_description_set_style(description.get(),
                                     font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

std::string DesktopFontFamily() {
    // g_object_get hands over a copy of the string, which is freed once it has been parsed; name
    // stays null if nothing was set, and "Sans" stands in.
    gchar* name = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-font-name", &name, nullptr);
    FontDescription description(pango_font_description_from_string(name != nullptr ? name : "Sans"),
                                &pango_font_description_free);
    g_free(name);
    // The family pointer belongs to the description, so it is copied into the returned string
    // before the description is freed.
    const char* family = pango_font_description_get_family(description.get());
    return family != nullptr ? family : "Sans";
}

// Gives the widget and everything inside it the one parsed style sheet.
void AddStyleToTree(GtkWidget* widget, GtkStyleProvider* provider) {
    // A provider added to a style context styles that one widget and not its children, hence the
    // walk through the tree. Widgets put in after the walk do not get the style.
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), provider,
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    if (GTK_IS_CONTAINER(widget)) {
        // forall also visits a container's internal children, such as the button inside a combo
        // box, which foreach would leave out.
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data) {
                AddStyleToTree(child, static_cast<GtkStyleProvider*>(data));
            },
            provider);
    }
}

}  // namespace

DialogFont DialogFontOf(const platform::DialogTemplate& dialogTemplate) {
    // A template weight of 0 means none was given and becomes 400, the normal weight.
    return {DesktopFontFamily(), dialogTemplate.pointSize,
            dialogTemplate.weight != 0 ? dialogTemplate.weight : 400, dialogTemplate.italic};
}

BaseUnits MeasureBaseUnits(GtkWidget* widget, const DialogFont& font) {
    const FontDescription description = Describe(font);
    // The text must keep all 52 letters, since BaseUnitsOfFont derives the average from a width of
    // exactly that many.
    PangoLayout* layout = gtk_widget_create_pango_layout(
        widget, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    pango_layout_set_font_description(layout, description.get());
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    g_object_unref(layout);
    PangoFontMetrics* metrics =
        pango_context_get_metrics(gtk_widget_get_pango_context(widget), description.get(), nullptr);
    // Ascent and descent are added in Pango units and rounded once: 11.4 and 3.4 pixels give 15,
    // where rounding each first would give 14.
    const int height = PANGO_PIXELS(pango_font_metrics_get_ascent(metrics) +
                                    pango_font_metrics_get_descent(metrics));
    pango_font_metrics_unref(metrics);
    return BaseUnitsOfFont(width, height);
}

void ApplyDialogFont(GtkWidget* widget, const DialogFont& font) {
    const std::string css = "* { font-family: \"" + font.family +
                            "\"; font-size: " + std::to_string(font.pointSize) +
                            "pt; font-weight: " + std::to_string(font.weight) +
                            "; font-style: " + (font.italic ? "italic" : "normal") +
                            "; }\n"
                            "button { padding: 0 4px; min-height: 0; min-width: 0; }\n"
                            "combobox button { padding: 0 4px; }\n"
                            "progressbar trough, progressbar progress { min-height: 0; }\n";
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    AddStyleToTree(widget, GTK_STYLE_PROVIDER(provider));
    // Each style context holds its own reference to the provider, so only the one from its
    // creation is dropped here.
    g_object_unref(provider);
}

}  // namespace gtk
