#include "ui/AboutDlg.h"

#include "platform/ResourceIds.h"

CAboutDlg::CAboutDlg(platform::Dialog* parent) : platform::Dialog(IDD_ABOUTBOX, parent) {}
