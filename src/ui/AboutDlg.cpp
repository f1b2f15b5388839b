/*
 * Ties the About box to its template; platform::Dialog does the rest.
 */
#include "ui/AboutDlg.h"

#include "platform/ResourceIds.h"

namespace ui {

CAboutDlg::CAboutDlg(platform::Dialog* parent) : platform::Dialog(IDD_ABOUTBOX, parent) {}

}  // namespace ui
