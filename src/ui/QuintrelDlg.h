#pragma once

#include <cstdint>
#include <string>

#include "lang/LanguageTable.h"
#include "platform/Dialog.h"

namespace ui {

// The main window (template IDD_MAIN_DIALOG): the six instruction steps in the chosen language, the
// language choice, the list of removable drives that follows volume notifications, and the
// Instructions and Copy commands.
class CQuintrelDlg : public platform::Dialog {
public:
    CQuintrelDlg();

    // The window's language: set before the window runs, read after it has closed.
    lang::LanguageId m_nLanguage = lang::LNG_EN;

    // The drive letter named by the lowest of bits 0 to 25 of a volume unit mask; '[' when none
    // of them is set.
    static char DriveLetterFromUnitMask(std::uint32_t unitMask);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    platform::MessageMap GetMessageMap() override;

private:
    // Binds the combo boxes; loads the bound texts into their statics, or saves them back.
    void DoDataExchange(bool save);
    void UpdateData(bool save) { DoDataExchange(save); }

    void UpdateLanguageTexts();
    void OnCbnSelchangeLanguage();
    void OnSysCommand(std::uintptr_t command);
    void OnPaint();
    platform::IconHandle OnQueryDragIcon() const { return m_hIcon; }

    // Drive list.
    void RefreshDriveList();
    std::intptr_t OnDeviceChange(std::uintptr_t event, std::intptr_t data);
    // Each false when the list could not be changed: the notification then ends with 0.
    bool ListArrivedDrive(const std::string& root);
    bool UnlistRemovedDrive(const std::string& root);

    // Commands.
    void OnBnClickedInstructions();
    void OpenInstructionFile(const std::string& path);
    void OnBnClickedCopy();

    platform::IconHandle m_hIcon;
    std::string m_strAppDir;  // drive and directory of the executable, ending with a separator
    // Bound to the statics by DoDataExchange: the window's texts are set through them. Texts read
    // back into them are never used; they stay because the window has always set its texts so.
    std::string m_strStep1, m_strStep2, m_strStep3, m_strStep4, m_strStep5, m_strStep6;
    std::string m_strLanguageLabel;
    platform::ComboBox* m_cmbLanguage = nullptr;
    platform::ComboBox* m_cmbDrive = nullptr;
};

}  // namespace ui
