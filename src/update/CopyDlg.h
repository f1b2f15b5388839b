#pragma once

#include <string>

#include "lang/LanguageTable.h"
#include "platform/Dialog.h"
#include "update/CopyDialogView.h"
#include "update/CopyFailure.h"

namespace update {

// The copy dialog (template IDD_COPY_DIALOG): runs the copy run (RunCopy) of the update package
// onto a drive root once it is shown, with the file name and a progress bar, and ends with IDOK
// after the last file or with 0 after the first failure, whose message it shows.
class CCopyDlg : public platform::Dialog {
public:
    CCopyDlg();

    void SetSourceDir(std::string dir);  // application directory, ending with a backslash
    void SetDestRoot(std::string root);  // drive root such as E:\ (three characters)

    // Reads the manifest at `manifestPath` into names[1], names[2], ... (names[0] holds
    // the manifest's name already). Returns the slots in use, or 0 after showing why the manifest
    // could not be read.
    int ReadUpdateList(std::string manifestPath, std::string* names);

protected:
    bool OnInitDialog() override;
    platform::MessageMap GetMessageMap() override;

private:
    void OnTimer();
    void OnStartCopy();

    std::string m_strSourceDir;
    std::string m_strDestRoot;
    std::string m_strFileName;  // the label's text when the dialog starts
    CopyDialogView m_view{*this};

public:
    lang::LanguageId m_nLanguage = lang::LNG_EN;  // selects the caption; assigned by the creator
};

}  // namespace update
