#include "resources/DialogTemplates.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/Icon.h"
#include "platform/SystemValues.h"
#include "resources/ResourceIds.h"

namespace resources {

using platform::ControlLabel;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::kButtonClass;
using platform::kComboBoxClass;
using platform::kProgressClass;
using platform::kStaticClass;

// The About box's icon static names the icon that the layer loads as the program's.
static_assert(IDR_MAINFRAME == platform::kApplicationIconId);

namespace {

constexpr std::uint32_t kChildVisible = WS_CHILD | WS_VISIBLE;
constexpr std::uint32_t kStep = kChildVisible | SS_LEFT | WS_GROUP;

// The About box: the icon, the program's name and version, the notice, OK.
constexpr std::array<ControlTemplate, 4> kAboutControls = {{
    {-1, kStaticClass, "128", 14, 14, 21, 20, kChildVisible | SS_ICON, 0},
    {-1, kStaticClass, "Quintrel, Version 1.0", 42, 14, 114, 8,
     kChildVisible | SS_NOPREFIX | WS_GROUP, 0},
    {-1, kStaticClass, "Copyright (C) 2026", 42, 26, 114, 8, kChildVisible | WS_GROUP, 0},
    {IDOK, kButtonClass, "OK", 113, 41, 50, 14,
     kChildVisible | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 0},
}};

// The main window: the six numbered steps on the left, the buttons and the drive list beside them,
// the language choice at the top right. Template order is the tab order.
constexpr std::array<ControlTemplate, 18> kMainControls = {{
    {IDC_INSTRUCTIONS, kButtonClass, "Button1", 190, 25, 88, 18,
     kChildVisible | BS_PUSHBUTTON | WS_TABSTOP, 0},
    {IDC_DRIVE, kComboBoxClass, "", 190, 89, 88, 35,
     kChildVisible | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 0},
    {IDC_COPY, kButtonClass, "Button2", 190, 122, 88, 18,
     kChildVisible | BS_PUSHBUTTON | WS_TABSTOP, 0},
    {IDCANCEL, kButtonClass, "Exit", 225, 193, 50, 14, kChildVisible | BS_PUSHBUTTON | WS_TABSTOP,
     0},
    {IDC_LANGUAGE, kComboBoxClass, "", 217, 6, 61, 33,
     kChildVisible | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0},
    {IDC_LANGUAGE_LABEL, kStaticClass, "Language :", 137, 8, 78, 11,
     kChildVisible | SS_RIGHT | WS_GROUP, 0},
    {IDC_STEP1, kStaticClass, "How to", 19, 26, 157, 21, kStep, 0},
    {IDC_STEP2, kStaticClass, "How to", 19, 59, 157, 21, kStep, 0},
    {IDC_STEP3, kStaticClass, "How to", 19, 92, 157, 21, kStep, 0},
    {IDC_STEP4, kStaticClass, "How to", 19, 125, 157, 21, kStep, 0},
    {IDC_STEP5, kStaticClass, "How to", 19, 156, 188, 20, kStep, 0},
    {-1, kStaticClass, "6.", 8, 187, 10, 21, kStep, 0},
    {-1, kStaticClass, "1.", 8, 26, 10, 21, kStep, 0},
    {-1, kStaticClass, "2.", 8, 59, 10, 21, kStep, 0},
    {-1, kStaticClass, "3.", 8, 92, 10, 21, kStep, 0},
    {-1, kStaticClass, "4.", 8, 125, 10, 21, kStep, 0},
    {IDC_STEP6, kStaticClass, "How to", 19, 187, 188, 21, kStep, 0},
    {-1, kStaticClass, "5.", 8, 156, 10, 21, kStep, 0},
}};

// The language list is named by its label, the drive list by the step that asks for the drive.
constexpr std::array<ControlLabel, 2> kMainLabels = {{
    {IDC_LANGUAGE, IDC_LANGUAGE_LABEL},
    {IDC_DRIVE, IDC_STEP3},
}};

// The copy dialog: a title bar without system menu or close box, the file name and the bar.
constexpr std::array<ControlTemplate, 2> kCopyControls = {{
    {IDC_FILE_NAME, kStaticClass, "", 19, 12, 164, 17, kChildVisible | WS_GROUP | SS_LEFT, 0},
    {IDC_PROGRESS, kProgressClass, "", 21, 35, 160, 11, kChildVisible | WS_BORDER, 0},
}};

// The bar is named by the file being copied.
constexpr std::array<ControlLabel, 1> kCopyLabels = {{{IDC_PROGRESS, IDC_FILE_NAME}}};

constexpr std::array<DialogTemplate, 3> kTemplates = {{
    {IDD_ABOUTBOX, "About Ombry_Quintrel", 0, 0, 170, 62,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS, 0,
     "MS Shell Dlg", 8, 0, false, 1, kAboutControls},
    {IDD_MAIN_DIALOG, "Title", 0, 0, 286, 215,
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT, WS_EX_APPWINDOW,
     "MS UI Gothic", 10, 400, false, 128, kMainControls, kMainLabels},
    {IDD_COPY_DIALOG, "Dialog", 0, 0, 203, 62,
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS, 0, "MS Shell Dlg", 10, 400,
     false, 1, kCopyControls, kCopyLabels},
}};

}  // namespace

const DialogTemplate& DialogTemplateOf(int id) {
    for (const DialogTemplate& candidate : kTemplates) {
        if (candidate.id == id) return candidate;
    }
    throw std::out_of_range("no dialog template " + std::to_string(id));
}

std::span<const DialogTemplate> DialogTemplates() {
    return kTemplates;
}

}  // namespace resources
