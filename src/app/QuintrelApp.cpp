#include "app/QuintrelApp.h"

#include "app/LanguageSetting.h"
#include "platform/SystemValues.h"
#include "ui/QuintrelDlg.h"

namespace app {

CQuintrelApp theApp;

bool CQuintrelApp::InitInstance() {
    const platform::SettingsLocation settings = LocateSettings(true);

    ui::CQuintrelDlg dialog;
    dialog.m_nLanguage = ReadLanguage(settings.ReadPath());
    const std::intptr_t result = dialog.DoModal();
    // A window that could not be created (-1) leaves the settings file alone, and nothing is
    // written where writing could not succeed.
    if ((result == IDOK || result == IDCANCEL) && settings.writable) {
        StoreLanguage(settings.path, dialog.m_nLanguage);
    }
    return false;
}

}  // namespace app
