#include "ui/QuintrelDlg.h"

#include <array>
#include <utility>

#include "platform/AppPath.h"
#include "platform/DriveRoot.h"
#include "platform/Drives.h"
#include "platform/KeepAwake.h"
#include "platform/Resources.h"
#include "platform/Shell.h"
#include "platform/WaitCursor.h"
#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"
#include "ui/AboutDlg.h"
#include "ui/DriveEntry.h"
#include "ui/WritingMessages.h"
#include "update/CopyDlg.h"

namespace ui {

namespace {

// The statics that show the bound texts, in the order of the members that hold them.
constexpr std::array<int, 7> kBoundStatics = {IDC_STEP1, IDC_STEP2, IDC_STEP3,         IDC_STEP4,
                                              IDC_STEP5, IDC_STEP6, IDC_LANGUAGE_LABEL};

// The language-dependent control texts, after the caption, in the order they are set.
constexpr std::array<std::pair<int, lang::TextId>, 10> kControlTexts = {{
    {IDC_LANGUAGE_LABEL, lang::TXT_LANGUAGE_LABEL},
    {IDC_STEP1, lang::TXT_STEP1},
    {IDC_STEP2, lang::TXT_STEP2},
    {IDC_STEP3, lang::TXT_STEP3},
    {IDC_STEP4, lang::TXT_STEP4},
    {IDC_STEP5, lang::TXT_STEP5},
    {IDC_STEP6, lang::TXT_STEP6},
    {IDC_INSTRUCTIONS, lang::TXT_INSTRUCTIONS_BUTTON},
    {IDC_COPY, lang::TXT_COPY_BUTTON},
    {IDCANCEL, lang::TXT_EXIT_BUTTON},
}};

}  // namespace

CQuintrelDlg::CQuintrelDlg()
    : platform::Dialog(resources::DialogTemplateOf(IDD_MAIN_DIALOG), nullptr),
      m_hIcon(platform::LoadApplicationIcon()) {}

platform::MessageMap CQuintrelDlg::GetMessageMap() {
    const auto command = [](void (CQuintrelDlg::*handler)(), CQuintrelDlg* self) {
        return [handler, self](std::uintptr_t, std::intptr_t) -> std::intptr_t {
            (self->*handler)();
            return 0;
        };
    };
    return {
        {WM_SYSCOMMAND, 0, 0,
         [this](std::uintptr_t wParam, std::intptr_t) -> std::intptr_t {
             OnSysCommand(wParam);
             return 0;
         }},
        {WM_PAINT, 0, 0, command(&CQuintrelDlg::OnPaint, this)},
        {WM_QUERYDRAGICON, 0, 0,
         [this](std::uintptr_t, std::intptr_t) {
             return reinterpret_cast<std::intptr_t>(OnQueryDragIcon());
         }},
        {WM_COMMAND, IDC_INSTRUCTIONS, BN_CLICKED,
         command(&CQuintrelDlg::OnBnClickedInstructions, this)},
        {WM_COMMAND, IDC_COPY, BN_CLICKED, command(&CQuintrelDlg::OnBnClickedCopy, this)},
        {WM_COMMAND, IDC_LANGUAGE, CBN_SELCHANGE,
         command(&CQuintrelDlg::OnCbnSelchangeLanguage, this)},
        {WM_DEVICECHANGE, 0, 0,
         [this](std::uintptr_t event, std::intptr_t data) { return OnDeviceChange(event, data); }},
    };
}

void CQuintrelDlg::DoDataExchange(bool save) {
    const std::array<std::string*, kBoundStatics.size()> texts = {
        &m_strStep1, &m_strStep2, &m_strStep3,        &m_strStep4,
        &m_strStep5, &m_strStep6, &m_strLanguageLabel};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (save) {
            *texts[i] = ItemText(kBoundStatics[i]);
        } else {
            SetItemText(kBoundStatics[i], *texts[i]);
        }
    }
    m_cmbLanguage = &Combo(IDC_LANGUAGE);
    m_cmbDrive = &Combo(IDC_DRIVE);
}

bool CQuintrelDlg::OnInitDialog() {
    UpdateData(false);

    if (Peer().HasSystemMenu()) {
        const std::string about = platform::LoadResourceString(IDS_ABOUTBOX);
        if (!about.empty()) {
            Peer().AppendSystemMenuSeparator();
            Peer().AppendSystemMenuItem(IDM_ABOUTBOX, about);
        }
    }

    Peer().SetIcon(m_hIcon, true);
    Peer().SetIcon(m_hIcon, false);

    // Empty when the system does not give the executable's path: the manual and the package are
    // then not found, and never looked for in the working folder (the file layer opens no relative
    // path).
    const platform::PathParts executable = platform::SplitPath(platform::ExecutablePath());
    m_strAppDir = platform::MakePath(executable.drive, executable.directory, "", "");

    for (int index = 0; index < lang::LANGUAGE_COMBO_COUNT; ++index)
        m_cmbLanguage->AddString(lang::LanguageComboEntry(index));
    // A settings file can bring in any number: one outside the tables becomes English, and is
    // stored as such when the window closes.
    m_nLanguage = lang::LanguageOrEnglish(m_nLanguage);
    m_cmbLanguage->SetCurSel(lang::ComboIndexFromLanguage(m_nLanguage));
    UpdateLanguageTexts();

    RefreshDriveList();
    return true;
}

void CQuintrelDlg::OnOK() {
    UpdateData(true);
    EndDialog(IDOK);
}

void CQuintrelDlg::UpdateLanguageTexts() {
    SetText(lang::LocalText(lang::TXT_WINDOW_TITLE, m_nLanguage));
    for (const auto& [control, text] : kControlTexts)
        SetItemText(control, lang::LocalText(text, m_nLanguage));
}

void CQuintrelDlg::OnCbnSelchangeLanguage() {
    m_nLanguage = lang::LanguageFromComboIndex(m_cmbLanguage->GetCurSel());
    UpdateLanguageTexts();
}

void CQuintrelDlg::OnSysCommand(std::uintptr_t command) {
    if ((command & 0xFFF0u) == IDM_ABOUTBOX) {
        CAboutDlg about(this);
        about.DoModal();
    } else {
        Default();
    }
}

void CQuintrelDlg::OnPaint() {
    if (!Peer().IsIconic()) {
        Default();
        return;
    }
    const platform::Size icon = Peer().IconSize();
    const platform::Size client = Peer().ClientSize();
    Peer().PaintIconic(m_hIcon, (client.cx - icon.cx + 1) / 2, (client.cy - icon.cy + 1) / 2);
}

// --- The drive list: the scan of the logical drives and the volume notifications ---

char CQuintrelDlg::DriveLetterFromUnitMask(std::uint32_t unitMask) {
    int bit = 0;
    while (bit < 26 && (unitMask & (1u << bit)) == 0) ++bit;
    return static_cast<char>('A' + bit);
}

void CQuintrelDlg::RefreshDriveList() {
    int first = CB_ERR;
    int confirmed = CB_ERR;
    std::uint32_t mask = platform::LogicalDriveMask();
    for (int bit = 0; mask != 0 && bit < 32; ++bit, mask >>= 1) {
        if ((mask & 1u) == 0) continue;
        const char letter = static_cast<char>('A' + bit);
        const std::string root = platform::DriveRootOf(letter);
        // A to D are floppy and system drives, never offered.
        if (letter <= 'D' || platform::DriveTypeOf(root) != DRIVE_REMOVABLE) continue;
        const std::string entry = DriveEntryText(root, platform::DriveDescription(letter));
        // The root is tested twice on purpose: once to list the drive, once more to prefer it as
        // the selection; a stick that stops answering in between is listed but not preferred.
        if (!platform::IsRootAccessible(DriveRootOfEntry(entry))) continue;
        m_cmbDrive->AddString(entry);
        if (first < 0) first = m_cmbDrive->GetCount() - 1;
        if (confirmed < 0 && platform::IsRootAccessible(root))
            confirmed = m_cmbDrive->GetCount() - 1;
    }
    int selection = 0;
    if (first > 0) selection = first;
    if (confirmed > 0) selection = confirmed;
    m_cmbDrive->SetCurSel(selection);
    if (confirmed < 0) EnableItem(IDC_COPY, false);
}

std::intptr_t CQuintrelDlg::OnDeviceChange(std::uintptr_t event, std::intptr_t data) {
    if (data == 0) return 0;
    const auto& volume = *reinterpret_cast<const platform::VolumeBroadcast*>(data);
    // While a dialog or message box of the window is open, the list stays as it is.
    if (IsWindowEnabled() && volume.dbcv_devicetype == DBT_DEVTYP_VOLUME) {
        const std::string root =
            platform::DriveRootOf(DriveLetterFromUnitMask(volume.dbcv_unitmask));
        if (event == DBT_DEVICEARRIVAL && !ListArrivedDrive(root)) return 0;
        if (event == DBT_DEVICEREMOVECOMPLETE && !UnlistRemovedDrive(root)) return 0;
    }
    EnableItem(IDC_COPY, m_cmbDrive->GetCurSel() >= 0);
    return Default();
}

bool CQuintrelDlg::ListArrivedDrive(const std::string& root) {
    if (platform::DriveTypeOf(root) != DRIVE_REMOVABLE) return true;
    if (m_cmbDrive->AddString(DriveEntryText(root, platform::DriveDescription(root[0]))) < 0)
        return false;
    // The last entry: the drive that arrived only when no listed drive has a higher letter.
    m_cmbDrive->SetCurSel(m_cmbDrive->GetCount() - 1);
    return true;
}

bool CQuintrelDlg::UnlistRemovedDrive(const std::string& root) {
    const std::string selected = m_cmbDrive->GetLBText(m_cmbDrive->GetCurSel());
    // A drive that still has a root (a card reader without its card) keeps its entry.
    if (platform::DriveTypeOf(root) != DRIVE_NO_ROOT_DIR) return true;
    const int position = FindDriveEntry(*m_cmbDrive, root);
    if (position < 0) return false;
    const int left = m_cmbDrive->DeleteString(position);
    if (left < 0) return false;
    // No entry is empty, so a removal while nothing was selected always takes the fallback.
    const int kept = m_cmbDrive->FindStringExact(CB_ERR, selected);
    m_cmbDrive->SetCurSel(kept >= 0 ? kept : (position < left ? position : left - 1));
    return true;
}

// --- The Instructions and Copy commands ---

void CQuintrelDlg::OnBnClickedInstructions() {
    platform::WaitCursor wait;
    OpenInstructionFile(m_strAppDir + lang::LocalText(lang::TXT_MANUAL_FILE, m_nLanguage));
}

void CQuintrelDlg::OpenInstructionFile(const std::string& path) {
    if (m_strAppDir.empty() || !platform::OpenDocument(*this, path)) {
        ShowMessageBox(lang::LocalText(lang::TXT_PDF_FAILED, m_nLanguage),
                       lang::LocalText(lang::TXT_ERROR_CAPTION, m_nLanguage),
                       MB_OK | MB_ICONWARNING);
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
    while (!platform::IsRootAccessible(root)) {
        if (ShowMessageBox(RootNotAccessibleText(root), kWritingCaption,
                           MB_RETRYCANCEL | MB_ICONERROR) != IDRETRY)
            return;
    }

    update::CCopyDlg copy;
    copy.SetSourceDir(m_strAppDir);
    copy.SetDestRoot(root);
    copy.m_nLanguage = m_nLanguage;
    EnableWindow(false);
    std::intptr_t result = 0;
    {
        // The system does not sleep while the stick is written.
        const platform::KeepAwake awake;
        result = copy.DoModal();
    }
    EnableWindow(true);
    if (result == IDOK) {
        ShowMessageBox(lang::LocalText(lang::TXT_COPY_DONE, m_nLanguage), "",
                       MB_OK | MB_ICONINFORMATION);
    } else {
        ShowMessageBox(kWritingFailedText, kWritingCaption, MB_OK | MB_ICONERROR);
    }
    m_cmbDrive->ResetContent();
    RefreshDriveList();
}

}  // namespace ui
