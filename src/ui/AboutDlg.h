#pragma once

#include "platform/Dialog.h"

namespace ui {

// The About box (template IDD_ABOUTBOX): the icon, the program's name and version, OK. It keeps no
// state; the dialog's default handling ends it with OK, Escape or its close box.
class CAboutDlg : public platform::Dialog {
public:
    explicit CAboutDlg(platform::Dialog* parent);
};

}  // namespace ui
