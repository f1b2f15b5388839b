#pragma once

#include <gtk/gtk.h>

#include <string>

#include "platform/DialogTemplate.h"
#include "platform/gtk/DialogUnits.h"

namespace gtk {

// The font of a dialog template on this desktop: the desktop's own font family (the templates name
// Windows fonts) at the template's point size, weight and slant.
struct DialogFont {
    std::string family;
    int pointSize;
    int weight;
    bool italic;
};
DialogFont DialogFontOf(const platform::DialogTemplate& dialogTemplate);

// The base units of the font as measured with the widget's Pango context.
BaseUnits MeasureBaseUnits(GtkWidget* widget, const DialogFont& font);

// Applies the font to the widget and everything inside it, and keeps the padding of buttons, lists
// and bars small enough for the template's control sizes.
void ApplyDialogFont(GtkWidget* widget, const DialogFont& font);

}  // namespace gtk
