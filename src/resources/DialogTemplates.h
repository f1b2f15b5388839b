#pragma once

#include <span>

#include "platform/DialogTemplate.h"

namespace resources {

// The program's dialog layouts (the About box, the main window, the copy dialog), which every
// window platform builds its windows from; Quintrel.exe's resource script holds the same.

// The template with that resource id (IDD_...); throws std::out_of_range for any other id.
const platform::DialogTemplate& DialogTemplateOf(int id);

// Every template, in resource id order.
std::span<const platform::DialogTemplate> DialogTemplates();

}  // namespace resources
