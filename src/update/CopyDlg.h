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

    LanguageId m_nLanguage = LNG_EN;  // selects the caption; assigned by the creator
};
