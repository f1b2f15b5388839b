#pragma once

#include <string>
#include <string_view>

namespace gtk {

// A control or menu text with an `&` access key in GTK's form: every `_` doubled, `&x` turned into
// `_x`, and `&&` into a plain `&`.
std::string GtkMnemonic(std::string_view text);

}  // namespace gtk
