/*
 * Opens a manifest, has its records read into the caller's name list, and turns each failure into
 * one message box and a return of 0. On success the count includes slot 0, so even a manifest that
 * lists no file returns 1 and stays distinct from a failure.
 */
#include "platform/File.h"
#include "update/CopyDlg.h"
#include "update/ManifestRecords.h"
#include "update/UpdateList.h"

int CCopyDlg::ReadUpdateList(std::string manifestPath, std::string* names) {
    // The messages name the manifest alone, never its folder.
    std::string manifestName;
    AppendManifestName(manifestName);
    const std::string brokenText = "There is an error in " + manifestName;

    layer::File manifest;
    if (!manifest.Open(manifestPath, layer::File::Mode::Read)) {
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
    } catch (const layer::FileError&) {
        // Names stored before the failure stay in the list, so only the returned 0 marks them as
        // incomplete.
        ShowMessageBox(brokenText, "Error", MB_ICONWARNING);
        return 0;
    }
}
