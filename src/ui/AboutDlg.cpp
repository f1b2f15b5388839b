#include "ui/AboutDlg.h"

#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"

namespace ui {

CAboutDlg::CAboutDlg(platform::Dialog* parent)
    : platform::Dialog(resources::DialogTemplateOf(IDD_ABOUTBOX), parent) {}

}  // namespace ui
