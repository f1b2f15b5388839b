#include "update/CopyDlg.h"

#include <array>

#include "platform/DriveFlush.h"
#include "platform/DriveHold.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/ResourceIds.h"
#include "platform/WaitCursor.h"
#include "update/CopyUpdateFile.h"
#include "update/Manifest.h"
#include "update/PackageCheck.h"

namespace update {

namespace {
constexpr std::uintptr_t kStartTimer = 1;
constexpr unsigned kStartDelayMs = 50;
}  // namespace

CCopyDlg::CCopyDlg() : platform::Dialog(IDD_COPY_DIALOG, nullptr) {}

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
    const std::string packageDir = m_strSourceDir + "PROG" + "\\";
    std::array<std::string, MAX_UPDATE_FILES> names;
    names[0] = kManifestName;
    std::string manifestPath = packageDir;
    AppendManifestName(manifestPath);

    const int count = ReadUpdateList(manifestPath, names.data());
    if (count < 1) {
        EndDialog(0);
        return;
    }
    // The run holds the stick until it ends: no other run on the machine writes it meanwhile,
    // and every step below reaches the stick through the folder opened here.
    platform::DriveHold hold;
    const platform::DriveHold::Outcome held = hold.Take(m_strDestRoot);
    if (held != platform::DriveHold::Outcome::Held) {
        m_bStickBusy = held == platform::DriveHold::Outcome::Busy;
        ReportCopyFailure(COPY_ERR_OPEN_DEST, names[0]);
        EndDialog(0);
        return;
    }
    // A run that is certain to fail fails before it writes anything.
    if (const auto fault = CheckPackage(packageDir, m_strDestRoot, names.data(), count)) {
        ReportCopyFailure(fault->result, names[fault->index]);
        EndDialog(0);
        return;
    }
    // The stick holds a manifest only beside the whole package: the old one goes before any file
    // is replaced, and the new one is written under another name that it gets after the last file.
    const std::string manifestDest = m_strDestRoot + names[0];
    const std::string pendingDest = m_strDestRoot + kPendingManifestName;
    if (!platform::RemoveFile(manifestDest) || !platform::FlushFolder(m_strDestRoot)) {
        ReportCopyFailure(COPY_ERR_FILE, names[0]);
        EndDialog(0);
        return;
    }
    bool pendingMade = false;
    int progress = 0;
    for (int i = 0; i < count; ++i) {
        progress += 100;
        Progress(IDC_PROGRESS).SetPos(progress / count);
        SetItemText(IDC_FILE_NAME, names[i]);
        const std::string source = packageDir + names[i];
        const std::string dest = i == 0 ? pendingDest : m_strDestRoot + names[i];
        bool made = false;
        const int result = CopyAndVerify(source, dest, made);
        pendingMade = pendingMade || (i == 0 && made);
        if (result != COPY_OK) {
            AbandonRun(result, names[i], pendingMade, false);
            return;
        }
    }
    if (!platform::RenameFile(pendingDest, manifestDest)) {
        AbandonRun(COPY_ERR_FILE, names[0], true, false);
        return;
    }
    if (!platform::FlushFolder(m_strDestRoot)) {
        AbandonRun(COPY_ERR_FILE, names[0], false, true);
        return;
    }
    platform::FlushDrive(m_strDestRoot);
    EnableWindow(true);
    EndDialog(IDOK);
}

// The files written before stay; no manifest of this run does, under either name. Only names
// this run made are removed: a stale verup.tmp it never opened, or a manifest it did not name, is
// someone else's.
void CCopyDlg::AbandonRun(int result, const std::string& name, bool pendingMade,
                          bool manifestNamed) {
    if (pendingMade) platform::RemoveFile(m_strDestRoot + kPendingManifestName);
    if (manifestNamed) platform::RemoveFile(m_strDestRoot + kManifestName);
    platform::FlushFolder(m_strDestRoot);
    ReportCopyFailure(result, name);
    EndDialog(0);
}

void CCopyDlg::ReportCopyFailure(int result, const std::string& name) {
    const CopyFailureMessage message = DescribeCopyFailure(result, name, m_strDestRoot + name);
    ShowMessageBox(message.text, "Error", message.icon);
}

int CCopyDlg::ReadUpdateList(std::string manifestPath, std::string* names) {
    // The messages name the manifest alone, never its folder.
    std::string manifestName;
    AppendManifestName(manifestName);
    const std::string brokenText = "There is an error in " + manifestName;

    platform::File manifest;
    if (!manifest.Open(manifestPath, platform::File::Mode::Read)) {
        ShowMessageBox(manifestName + " is not found.", "Error", MB_OK);
        return 0;
    }
    try {
        const ManifestReading reading = ReadManifestRecords(manifest, names);
        if (reading.status == ManifestStatus::UnknownKind) {
            ShowMessageBox("Command Error", "Error", MB_ICONERROR);
            manifest.Close();
            return 0;
        }
        if (reading.status == ManifestStatus::Broken) {
            ShowMessageBox(brokenText, "Error", MB_ICONWARNING);
            return 0;
        }
        manifest.Close();
        return reading.count;
    } catch (const platform::FileError&) {
        ShowMessageBox(brokenText, "Error", MB_ICONWARNING);
        return 0;
    }
}

CopyFailureMessage DescribeCopyFailure(int result, std::string_view listedName,
                                       std::string_view destPath) {
    if (result == COPY_ERR_DISK_FULL) {
        return {"Disk full while accessing " + CollapseDoubleBackslashes(destPath), MB_ICONERROR};
    }
    return {"Copying " + std::string(listedName) + " is failed.", MB_ICONWARNING};
}

std::string CollapseDoubleBackslashes(std::string_view path) {
    std::string result;
    result.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        result += path[i];
        if (path[i] == '\\' && i + 1 < path.size() && path[i + 1] == '\\') ++i;
    }
    return result;
}

}  // namespace update
