#include "ui/AboutDlg.h"

#include "platform/ResourceIds.h"

CAboutDlg::CAboutDlg(layer::Dialog* parent) : layer::Dialog(IDD_ABOUTBOX, parent) {}
