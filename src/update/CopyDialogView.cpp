#include "update/CopyDialogView.h"

#include "platform/ResourceIds.h"

namespace update {

// The bar reaches (index + 1) * 100 / count as the file begins, so 100 when the last one does.
void CopyDialogView::FileStarted(int index, const std::string& name, std::uint64_t) {
    dialog_.Progress(IDC_PROGRESS).SetPos((index + 1) * 100 / count_);
    dialog_.SetItemText(IDC_FILE_NAME, name);
}

}  // namespace update
