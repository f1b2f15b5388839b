// The Instructions and Copy commands of the main window.

#include "platform/ResourceIds.h"
#include "platform/Shell.h"
#include "platform/WaitCursor.h"
#include "ui/DriveRoot.h"
#include "ui/QuintrelDlg.h"
#include "update/CopyDlg.h"

namespace {

constexpr const char* kWritingCaption = "Writing onto Media";

}  // namespace

void CQuintrelDlg::OnBnClickedInstructions() {
    // Lives until the method returns, so it spans the opening of the document and the message if
    // that fails.
    layer::WaitCursor wait;
    OpenInstructionFile(m_strAppDir + LocalText(TXT_MANUAL_FILE, m_nLanguage));
}

void CQuintrelDlg::OpenInstructionFile(const std::string& path) {
    if (!layer::OpenDocument(*this, path)) {
        ShowMessageBox(LocalText(TXT_PDF_FAILED, m_nLanguage),
                       LocalText(TXT_ERROR_CAPTION, m_nLanguage), MB_OK | MB_ICONWARNING);
    }
}

void CQuintrelDlg::OnBnClickedCopy() {
    UpdateData(true);
    const int selected = m_cmbDrive->GetCurSel();
    if (selected < 0) {
        ShowMessageBox("Please Insert USB Memory.", kWritingCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const std::string root = DriveRootOfEntry(m_cmbDrive->GetLBText(selected));
    // Asks again until the drive answers or the user gives up; Cancel leaves the drive list
    // untouched.
    while (!IsRootAccessible(root)) {
        const std::string notReady = root + " is not accessible.\n\nThe device is not ready.";
        if (ShowMessageBox(notReady, kWritingCaption, MB_RETRYCANCEL | MB_ICONERROR) != IDRETRY)
            return;
    }

    CCopyDlg copy;
    copy.SetSourceDir(m_strAppDir);
    copy.SetDestRoot(root);
    copy.m_nLanguage = m_nLanguage;
    // A disabled window also makes OnDeviceChange leave the drive list alone, so sticks that come
    // or go during the copy are not entered until the rebuild below.
    EnableWindow(false);
    const std::intptr_t result = copy.DoModal();
    EnableWindow(true);
    // Every result other than IDOK gets the failure message, a cancelled copy included.
    if (result == IDOK) {
        ShowMessageBox(LocalText(TXT_COPY_DONE, m_nLanguage), "", MB_OK | MB_ICONINFORMATION);
    } else {
        ShowMessageBox("Media writing could not be completed.", kWritingCaption,
                       MB_OK | MB_ICONERROR);
    }
    // RefreshDriveList only appends, so without emptying the list first each drive still present
    // would appear twice.
    m_cmbDrive->ResetContent();
    RefreshDriveList();
}
