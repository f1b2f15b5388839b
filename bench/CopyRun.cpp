/*
 * Runs the copy dialog to its end with a plain folder as removable drive E:, turning its result
 * into an exit status.
 */
#include "CopyRun.h"

#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"
#include "update/CopyDlg.h"

int CopyRun(const std::string& app, const std::string& drive) {
    headless::Reset();
    headless::SetDrive('E', DRIVE_REMOVABLE, drive);
    update::CCopyDlg dialog;
    dialog.SetSourceDir(app + "\\");
    dialog.SetDestRoot("E:\\");
    return dialog.DoModal() == IDOK ? 0 : 1;
}
