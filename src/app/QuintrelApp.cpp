#include "app/QuintrelApp.h"

#include "platform/AppPath.h"
#include "platform/Settings.h"
#include "platform/SettingsLocation.h"
#include "platform/SystemValues.h"
#include "ui/QuintrelDlg.h"

namespace app {

CQuintrelApp theApp;

namespace {

constexpr const char* kLanguageSection = "LANGUAGE";
constexpr const char* kLanguageKey = "SLCT_LANG";

// The executable's path with its extension replaced by ".ini" (appended when it has none).
std::string SettingsBesideProgram(const std::string& executable) {
    const platform::PathParts parts = platform::SplitPath(executable);
    return platform::MakePath(parts.drive, parts.directory, parts.title, ".ini");
}

// The settings file: beside the program, or the user's own where the program is installed, whose
// folder is made only for the window. None when the system does not give the executable's path:
// no file is looked for in the working folder.
platform::SettingsLocation LocateSettings(bool forTheWindow) {
    const std::string executable = platform::ExecutablePath();
    if (executable.empty()) return {"", false, {}};
    return platform::ChooseSettingsLocation(SettingsBesideProgram(executable), forTheWindow);
}

// The stored language; English when there is no settings file or it cannot be read. No settings
// error ends the program.
int ReadLanguage(const std::string& settings) noexcept {
    if (settings.empty()) return lang::LNG_EN;
    try {
        return platform::ReadProfileInt(settings, kLanguageSection, kLanguageKey, lang::LNG_EN);
    } catch (...) {
        return lang::LNG_EN;
    }
}

// Stores the language; a file that cannot be written is left as it was, without a message.
void StoreLanguage(const std::string& settings, int language) noexcept {
    if (settings.empty()) return;
    try {
        platform::WriteProfileInt(settings, kLanguageSection, kLanguageKey, language);
    } catch (...) {
    }
}

}  // namespace

lang::LanguageId StoredLanguage() {
    const int stored = ReadLanguage(LocateSettings(false).ReadPath());
    return stored >= 0 && stored < lang::LNG_COUNT ? stored : lang::LNG_EN;
}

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
