#include <array>

#include "platform/DialogTemplate.h"
#include "platform/ResourceIds.h"

namespace layer {

namespace {

constexpr std::uint32_t kChildVisible = WS_CHILD | WS_VISIBLE;

// The copy dialog: a title bar without system menu or close box, the file name and the bar.
constexpr std::array<ControlTemplate, 2> kCopyControls = {{
    {IDC_FILE_NAME, kStaticClass, "", 19, 12, 164, 17, kChildVisible | WS_GROUP | SS_LEFT, 0},
    {IDC_PROGRESS, kProgressClass, "", 21, 35, 160, 11, kChildVisible | WS_BORDER, 0},
}};

constexpr std::array<DialogTemplate, 1> kTemplates = {{
    {IDD_COPY_DIALOG, "Dialog", 0, 0, 203, 62, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS,
     0, "MS Shell Dlg", 10, 400, false, 1, kCopyControls},
}};

constexpr std::array<int, kTemplates.size()> kIds = {IDD_COPY_DIALOG};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate& candidate : kTemplates) {
        if (candidate.id == id) return &candidate;
    }
    return nullptr;
}

std::span<const int> DialogTemplateIds() { return kIds; }

}  // namespace layer
