#include "app/QuintrelApp.h"

#include "platform/AppPath.h"
#include "platform/Settings.h"
#include "platform/SettingsLocation.h"
#include "platform/SystemValues.h"
#include "ui/QuintrelDlg.h"

CQuintrelApp theApp;

namespace {

constexpr const char* kLanguageSection = "LANGUAGE";
constexpr const char* kLanguageKey = "SLCT_LANG";

// The executable's path with its extension replaced by ".ini" (appended when it has none).
std::string SettingsBesideProgram(const std::string& executable) {
    const platform::PathParts parts = platform::SplitPath(executable);
    return platform::MakePath(parts.drive, parts.directory, parts.title, ".ini");
}

}  // namespace

bool CQuintrelApp::InitInstance() {
    const platform::SettingsLocation settings =
        platform::ChooseSettingsLocation(SettingsBesideProgram(platform::ExecutablePath()));

    CQuintrelDlg dialog;
    dialog.m_nLanguage =
        platform::ReadProfileInt(settings.path, kLanguageSection, kLanguageKey, LNG_EN);
    const std::intptr_t result = dialog.DoModal();
    // A window that could not be created (-1) leaves the settings file alone; a file that cannot
    // be written is left as it was, without a message.
    if ((result == IDOK || result == IDCANCEL) && settings.writable) {
        platform::WriteProfileInt(settings.path, kLanguageSection, kLanguageKey,
                                  dialog.m_nLanguage);
    }
    return false;
}
