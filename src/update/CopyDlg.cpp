#include "update/CopyDlg.h"

#include <array>

#include "platform/DriveFlush.h"
#include "platform/ResourceIds.h"
#include "platform/WaitCursor.h"
#include "update/CopyFailureMessage.h"
#include "update/CopyUpdateFile.h"
#include "update/UpdateList.h"

namespace {
constexpr std::uintptr_t kStartTimer = 1;
constexpr unsigned kStartDelayMs = 50;
}  // namespace

CCopyDlg::CCopyDlg() : layer::Dialog(IDD_COPY_DIALOG, nullptr) {}

void CCopyDlg::SetSourceDir(std::string dir) {
    m_strSourceDir = std::move(dir);
}

void CCopyDlg::SetDestRoot(std::string root) {
    m_strDestRoot = std::move(root);
}

layer::MessageMap CCopyDlg::GetMessageMap() {
    return {
        {WM_TIMER, 0, 0,
         [this](std::uintptr_t, std::intptr_t) {
             OnTimer();
             return Default();
         }},
        {WM_COMMAND, ID_START_COPY, 0,
         [this](std::uintptr_t, std::intptr_t) {
             OnStartCopy();
             return std::intptr_t{0};
         }},
    };
}

bool CCopyDlg::OnInitDialog() {
    SetItemText(IDC_FILE_NAME, m_strFileName);
    Progress(IDC_PROGRESS).SetRange(0, 100);
    Progress(IDC_PROGRESS).SetPos(0);
    CenterWindow();
    SetTimer(kStartTimer, kStartDelayMs);
    SetText(LocalText(TXT_COPY_CAPTION, m_nLanguage));
    return true;
}

// The run starts once, from the dialog's own modal loop, after the dialog is shown.
void CCopyDlg::OnTimer() {
    KillTimer(kStartTimer);
    Post(WM_COMMAND, layer::CommandParam(ID_START_COPY, 0), 0);
}

void CCopyDlg::OnStartCopy() {
    const layer::WaitCursor wait;
    EnableWindow(false);
    const std::string packageDir = m_strSourceDir + "PROG" + "\\";
    std::array<std::string, MAX_UPDATE_FILES> names;
    names[0] = "verup.inf";
    std::string manifestPath = packageDir;
    AppendManifestName(manifestPath);

    const int count = ReadUpdateList(manifestPath, names.data());
    if (count < 1) {
        EndDialog(0);
        return;
    }
    int progress = 0;
    for (int i = 0; i < count; ++i) {
        progress += 100;
        Progress(IDC_PROGRESS).SetPos(progress / count);
        SetItemText(IDC_FILE_NAME, names[i]);
        const std::string dest = m_strDestRoot + names[i];
        const int result = CopyUpdateFile(packageDir + names[i], dest);
        if (result != COPY_OK) {
            const CopyFailureMessage message = DescribeCopyFailure(result, names[i], dest);
            ShowMessageBox(message.text, "Error", message.icon);
            EndDialog(0);
            return;
        }
    }
    layer::FlushDrive(m_strDestRoot);
    EnableWindow(true);
    EndDialog(IDOK);
}
