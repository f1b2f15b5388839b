#pragma once

#include <string>
#include <string_view>

#include "lang/LanguageTable.h"
#include "platform/Dialog.h"
#include "update/CopyDialogView.h"

namespace update {

// The message box that reports a failed file of a copy run.
struct CopyFailureMessage {
    std::string text;
    unsigned icon;  // MB_ICON... flag
};

// For a COPY_ failure code: a full disk names the destination path, any other failure the name as
// the manifest lists it.
CopyFailureMessage DescribeCopyFailure(int result, std::string_view listedName,
                                       std::string_view destPath);

// Replaces each pair of consecutive backslashes by one, in one pass from the left (pairs do not
// overlap): a listed name with a leading backslash joined to a drive root shows as E:\name.
std::string CollapseDoubleBackslashes(std::string_view path);

// The copy dialog (template IDD_COPY_DIALOG): writes the whole update package to a drive root,
// manifest first, with the file name and a progress bar, reads every file back from the stick, and
// ends with IDOK after the last file or with 0 after the first failure. The manifest gets its name
// on the stick only once every listed file is there and verified.
class CCopyDlg : public platform::Dialog {
public:
    CCopyDlg();

    void SetSourceDir(std::string dir);  // application directory, ending with a backslash
    void SetDestRoot(std::string root);  // drive root such as E:\ (three characters)
    // Where the run reports what it does and learns whether to stop; by default the dialog's own
    // label and bar. The report must outlive the run.
    void SetReport(CopyReport& report);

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
    // Shows the message for a manifest that lists what cannot be copied.
    void ReportBrokenManifest();
    // Shows the message for a failed file of the run, by its name as listed.
    void ReportCopyFailure(int result, const std::string& name);
    // Ends a run that failed after writing: removes the manifest names it made (verup.tmp
    // written, verup.inf named), reports the failure, ends with 0.
    void AbandonRun(int result, const std::string& name, bool pendingMade, bool manifestNamed);
    // Reports a failure found before anything was written, with the dialog standing on file
    // `index` of `count`, and ends with 0.
    void FailBeforeWriting(int result, int index, int count, const std::string& name);

    std::string m_strSourceDir;
    std::string m_strDestRoot;
    std::string m_strFileName;  // the label's text when the dialog starts
    CopyDialogView m_view{*this};
    CopyReport* m_pReport = &m_view;

public:
    lang::LanguageId m_nLanguage = lang::LNG_EN;  // selects the caption; assigned by the creator
};

}  // namespace update
