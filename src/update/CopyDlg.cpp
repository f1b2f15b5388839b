#include "update/CopyDlg.h"

#include <array>
#include <cstdint>

#include "platform/DriveFlush.h"
#include "platform/DriveHold.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/ResourceIds.h"
#include "platform/WaitCursor.h"
#include "update/CopyUpdateFile.h"
#include "update/Manifest.h"
#include "update/PackageCheck.h"
#include "update/StickClash.h"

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

void CCopyDlg::SetReport(CopyReport& report) {
    m_pReport = &report;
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
    // Two listed names that are one file on the stick but two in the package: the manifest is
    // broken, as if it could not be read.
    if (const auto clash = FindStickClash(packageDir, names.data(), count)) {
        ShowFilePlace(*this, *clash, count, names[*clash]);
        ReportBrokenManifest();
        EndDialog(0);
        return;
    }
    std::array<std::uint64_t, MAX_UPDATE_FILES> sizes{};
    std::uint64_t totalBytes = 0;
    for (int i = 0; i < count; ++i)
        totalBytes += sizes[i] = platform::QueryPath(packageDir + names[i]).size;
    m_pReport->RunStarted(count, totalBytes);
    // The run holds the stick until it ends: no other run on the machine writes it meanwhile,
    // and every step below reaches the stick through the folder opened here.
    platform::DriveHold hold;
    const platform::DriveHold::Outcome held = hold.Take(m_strDestRoot);
    if (held != platform::DriveHold::Outcome::Held) {
        if (held == platform::DriveHold::Outcome::Busy) m_pReport->StickBusy();
        FailBeforeWriting(COPY_ERR_OPEN_DEST, 0, count, names[0]);
        return;
    }
    if (const auto device = hold.Device()) m_pReport->StickHeld(*device);
    // A run that is certain to fail fails before it writes anything. Its message comes with the
    // dialog standing where the run would have failed: on the file that fails, or on the first
    // file when the stick itself fails.
    if (const auto fault = CheckPackage(packageDir, m_strDestRoot, names.data(), count)) {
        FailBeforeWriting(fault->result, fault->index, count, names[fault->index]);
        return;
    }
    // The stick holds a manifest only beside the whole package: the old one goes before any file
    // is replaced, and the new one is written under another name that it gets after the last file.
    const std::string manifestDest = m_strDestRoot + names[0];
    const std::string pendingDest = m_strDestRoot + kPendingManifestName;
    if (!platform::RemoveFile(manifestDest) || !platform::FlushFolder(m_strDestRoot)) {
        FailBeforeWriting(COPY_ERR_FILE, 0, count, names[0]);
        return;
    }
    bool pendingMade = false;
    for (int i = 0; i < count; ++i) {
        m_pReport->FileStarted(i, names[i], sizes[i]);
        const std::string source = packageDir + names[i];
        const std::string dest = i == 0 ? pendingDest : m_strDestRoot + names[i];
        bool made = false;
        const int result = m_pReport->StopRequested()
                               ? COPY_STOPPED
                               : CopyAndVerify(source, dest, names[i], *m_pReport, made);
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
    m_pReport->RunCompleted();
    EnableWindow(true);
    EndDialog(IDOK);
}

void CCopyDlg::FailBeforeWriting(int result, int index, int count, const std::string& name) {
    ShowFilePlace(*this, index, count, name);
    m_pReport->RunFailed(result, name);
    ReportCopyFailure(result, name);
    EndDialog(0);
}

// The files written before stay; no manifest of this run does, under either name. Only names
// this run made are removed: a stale verup.tmp it never opened, or a manifest it did not name, is
// someone else's. A stopped run shows no message: the front-end that asked for the stop says so.
void CCopyDlg::AbandonRun(int result, const std::string& name, bool pendingMade,
                          bool manifestNamed) {
    if (pendingMade) platform::RemoveFile(m_strDestRoot + kPendingManifestName);
    if (manifestNamed) platform::RemoveFile(m_strDestRoot + kManifestName);
    platform::FlushFolder(m_strDestRoot);
    if (result == COPY_STOPPED) {
        m_pReport->RunStopped();
    } else {
        m_pReport->RunFailed(result, name);
        ReportCopyFailure(result, name);
    }
    EndDialog(0);
}

void CCopyDlg::ReportBrokenManifest() {
    // The message names the manifest alone, never its folder.
    std::string manifestName;
    AppendManifestName(manifestName);
    ShowMessageBox("There is an error in " + manifestName, "Error", MB_ICONWARNING);
}

void CCopyDlg::ReportCopyFailure(int result, const std::string& name) {
    const CopyFailureMessage message = DescribeCopyFailure(result, name, m_strDestRoot + name);
    ShowMessageBox(message.text, "Error", message.icon);
}

int CCopyDlg::ReadUpdateList(std::string manifestPath, std::string* names) {
    platform::File manifest;
    if (!manifest.Open(manifestPath, platform::File::Mode::Read)) {
        // The message names the manifest alone, never its folder.
        std::string manifestName;
        AppendManifestName(manifestName);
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
            ReportBrokenManifest();
            return 0;
        }
        manifest.Close();
        return reading.count;
    } catch (const platform::FileError&) {
        ReportBrokenManifest();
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
