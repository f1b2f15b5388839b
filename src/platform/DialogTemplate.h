#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/WindowStyles.h"

namespace platform {

// Window classes of the controls in the templates.
inline constexpr std::string_view kButtonClass = "Button";
inline constexpr std::string_view kComboBoxClass = "ComboBox";
inline constexpr std::string_view kStaticClass = "Static";
inline constexpr std::string_view kProgressClass = "msctls_progress32";

// One control of a dialog template; position and size in dialog units.
struct ControlTemplate {
    int id;
    std::string_view windowClass;
    std::string_view text;  // for an icon static: the icon's resource id in decimal
    int x, y, cx, cy;
    std::uint32_t style;  // beyond WS_CHILD | WS_VISIBLE, which every control has
    std::uint32_t exStyle;
};

// A control that its own text does not name (a list, a bar) and the static whose text names it
// for assistive technology. Not part of the resource template: Windows names such a control after
// the static that comes before it in the template.
struct ControlLabel {
    int controlId;
    int labelId;
};

// A dialog template, the data every window platform builds a dialog's window from. The program
// owns its templates and hands one to each platform::Dialog it makes.
struct DialogTemplate {
    int id;
    std::string_view caption;
    int x, y, cx, cy;
    std::uint32_t style;
    std::uint32_t exStyle;
    std::string_view fontName;
    int pointSize;
    int weight;  // 0 for the default weight
    bool italic;
    int charset;
    std::span<const ControlTemplate> controls;  // in template order, which is the tab order
    std::span<const ControlLabel> labels = {};
};

}  // namespace platform
