#pragma once

#include <string>

#include "lang/LanguageTable.h"
#include "platform/Dialog.h"

// The copy dialog (template IDD_COPY_DIALOG): writes the whole update package to a drive root,
// manifest first, with the file name and a progress bar, and ends with IDOK after the last file or
// with 0 after the first failure.
class CCopyDlg : public layer::Dialog {
public:
    CCopyDlg();

    void SetSourceDir(std::string dir);  // application directory, ending with a backslash
    void SetDestRoot(std::string root);  // drive root such as E:\ (three characters)

    // Reads the manifest at `manifestPath` into names[1], names[2], ... (names[0] holds
    // "verup.inf" already). Returns the slots in use, or 0 after showing why the manifest could
    // not be read.
    int ReadUpdateList(std::string manifestPath, std::string* names);

protected:
    bool OnInitDialog() override;
    layer::MessageMap GetMessageMap() override;

private:
    void OnTimer();
    void OnStartCopy();

    std::string m_strSourceDir;
    std::string m_strDestRoot;
    std::string m_strFileName;  // the label's text when the dialog starts

public:
    LanguageId m_nLanguage = LNG_EN;  // selects the caption; assigned by the creator
};
