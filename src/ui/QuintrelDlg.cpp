#include "ui/QuintrelDlg.h"

#include <array>
#include <utility>

#include "platform/AppPath.h"
#include "platform/ResourceIds.h"
#include "platform/Resources.h"
#include "ui/AboutDlg.h"

namespace {

// The statics that show the bound texts, in the order of the members that hold them.
constexpr std::array<int, 7> kBoundStatics = {IDC_STEP1, IDC_STEP2, IDC_STEP3,         IDC_STEP4,
                                              IDC_STEP5, IDC_STEP6, IDC_LANGUAGE_LABEL};

// The language-dependent control texts, after the caption, in the order they are set.
constexpr std::array<std::pair<int, TextId>, 10> kControlTexts = {{
    {IDC_LANGUAGE_LABEL, TXT_LANGUAGE_LABEL},
    {IDC_STEP1, TXT_STEP1},
    {IDC_STEP2, TXT_STEP2},
    {IDC_STEP3, TXT_STEP3},
    {IDC_STEP4, TXT_STEP4},
    {IDC_STEP5, TXT_STEP5},
    {IDC_STEP6, TXT_STEP6},
    {IDC_INSTRUCTIONS, TXT_INSTRUCTIONS_BUTTON},
    {IDC_COPY, TXT_COPY_BUTTON},
    {IDCANCEL, TXT_EXIT_BUTTON},
}};

bool IsValidLanguage(LanguageId language) {
    return language >= 0 && language < LNG_COUNT;
}

}  // namespace

CQuintrelDlg::CQuintrelDlg()
    : layer::Dialog(IDD_MAIN_DIALOG, nullptr), m_hIcon(layer::LoadApplicationIcon()) {}

layer::MessageMap CQuintrelDlg::GetMessageMap() {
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
        const std::string about = layer::LoadResourceString(IDS_ABOUTBOX);
        if (!about.empty()) {
            Peer().AppendSystemMenuSeparator();
            Peer().AppendSystemMenuItem(IDM_ABOUTBOX, about);
        }
    }

    Peer().SetIcon(m_hIcon, true);
    Peer().SetIcon(m_hIcon, false);

    const layer::PathParts executable = layer::SplitPath(layer::ExecutablePath());
    m_strAppDir = layer::MakePath(executable.drive, executable.directory, "", "");

    for (int index = 0; index < LANGUAGE_COMBO_COUNT; ++index)
        m_cmbLanguage->AddString(LanguageComboEntry(index));
    // A settings file can bring in any number: one outside the tables becomes English, and is
    // stored as such when the window closes.
    if (!IsValidLanguage(m_nLanguage)) m_nLanguage = LNG_EN;
    m_cmbLanguage->SetCurSel(ComboIndexFromLanguage(m_nLanguage));
    UpdateLanguageTexts();

    RefreshDriveList();
    return true;
}

void CQuintrelDlg::OnOK() {
    UpdateData(true);
    EndDialog(IDOK);
}

void CQuintrelDlg::UpdateLanguageTexts() {
    SetText(LocalText(TXT_WINDOW_TITLE, m_nLanguage));
    for (const auto& [control, text] : kControlTexts)
        SetItemText(control, LocalText(text, m_nLanguage));
}

void CQuintrelDlg::OnCbnSelchangeLanguage() {
    m_nLanguage = LanguageFromComboIndex(m_cmbLanguage->GetCurSel());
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
    const layer::Size icon = Peer().IconSize();
    const layer::Size client = Peer().ClientSize();
    Peer().PaintIconic(m_hIcon, (client.cx - icon.cx + 1) / 2, (client.cy - icon.cy + 1) / 2);
}
