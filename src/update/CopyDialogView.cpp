#include "update/CopyDialogView.h"

#include "resources/ResourceIds.h"

namespace update {

void ShowFilePlace(platform::Dialog& dialog, int index, int count, const std::string& name) {
    // Multiplying before the integer division keeps early steps above 0: three files give 33, 66,
    // 100.
    dialog.Progress(IDC_PROGRESS).SetPos((index + 1) * 100 / count);
    dialog.SetItemText(IDC_FILE_NAME, name);
}

void CopyDialogView::FileStarted(int index, const std::string& name, std::uint64_t) {
    ShowFilePlace(dialog_, index, count_, name);
}

void CopyDialogView::CheckFailed(int index, int count, const std::string& name) {
    ShowFilePlace(dialog_, index, count, name);
}

int CopyDialogView::ShowMessage(const std::string& text, const std::string& caption,
                                unsigned type) {
    return dialog_.ShowMessageBox(text, caption, type);
}

}  // namespace update
