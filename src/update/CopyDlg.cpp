#include "update/CopyDlg.h"

#include <cstdint>

#include "platform/WaitCursor.h"
#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"
#include "update/CopyRun.h"
#include "update/ManifestFile.h"

namespace update {

namespace {
constexpr std::uintptr_t kStartTimer = 1;
constexpr unsigned kStartDelayMs = 50;
}  // namespace

CCopyDlg::CCopyDlg() : platform::Dialog(resources::DialogTemplateOf(IDD_COPY_DIALOG), nullptr) {}

void CCopyDlg::SetSourceDir(std::string dir) {
    m_strSourceDir = std::move(dir);
}

void CCopyDlg::SetDestRoot(std::string root) {
    m_strDestRoot = std::move(root);
}

platform::MessageMap CCopyDlg::GetMessageMap() {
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
    SetText(lang::LocalText(lang::TXT_COPY_CAPTION, m_nLanguage));
    return true;
}

// The run starts once, from the dialog's own modal loop, after the dialog is shown.
void CCopyDlg::OnTimer() {
    KillTimer(kStartTimer);
    Post(WM_COMMAND, platform::CommandParam(ID_START_COPY, 0), 0);
}

void CCopyDlg::OnStartCopy() {
    const platform::WaitCursor wait;
    EnableWindow(false);
    if (!RunCopy(m_strSourceDir + "PROG" + "\\", m_strDestRoot, m_view)) {
        EndDialog(0);
        return;
    }
    EnableWindow(true);
    EndDialog(IDOK);
}

int CCopyDlg::ReadUpdateList(std::string manifestPath, std::string* names) {
    const LoadedManifest manifest = LoadManifest(manifestPath, names);
    if (manifest.outcome == ManifestLoad::Read) return manifest.count;
    const ManifestMessage message = DescribeManifestFailure(manifest.outcome);
    ShowMessageBox(message.text, "Error", message.icon);
    return 0;
}

}  // namespace update
