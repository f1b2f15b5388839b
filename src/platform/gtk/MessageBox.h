#pragma once

#include <gtk/gtk.h>

#include <string_view>

namespace gtk {

// A modal message box over `owner` with the text, the caption, the buttons of `type` (MB_OK or
// MB_RETRYCANCEL) and its icon (MB_ICONINFORMATION, MB_ICONWARNING, MB_ICONERROR or none). Returns
// IDOK, IDRETRY or IDCANCEL; closing it without a button is IDCANCEL.
int RunMessageBox(GtkWindow* owner, std::string_view text, std::string_view caption, unsigned type);

}  // namespace gtk
