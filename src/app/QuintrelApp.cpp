#include "app/QuintrelApp.h"

#include "platform/AppPath.h"
#include "platform/Settings.h"
#include "platform/SystemValues.h"
#include "ui/QuintrelDlg.h"

CQuintrelApp theApp;

namespace {

constexpr const char* kLanguageSection = "LANGUAGE";
constexpr const char* kLanguageKey = "SLCT_LANG";

// The executable's path with its extension replaced by ".ini" (appended when it has none). Empty
// when the system does not give the executable's path: there is then no settings file, and none
// is looked for in the working folder.
std::string SettingsPathOf(const std::string& executable) {
    if (executable.empty()) return {};
    const platform::PathParts parts = platform::SplitPath(executable);
    return platform::MakePath(parts.drive, parts.directory, parts.title, ".ini");
}

// The stored language; English when there is no settings file or it cannot be read. No settings
// error ends the program.
int ReadLanguage(const std::string& settings) noexcept {
    if (settings.empty()) return LNG_EN;
    try {
        return platform::ReadProfileInt(settings, kLanguageSection, kLanguageKey, LNG_EN);
    } catch (...) {
        return LNG_EN;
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

LanguageId StoredLanguage() {
    const int stored = platform::ReadProfileInt(SettingsPathOf(platform::ExecutablePath()),
                                                kLanguageSection, kLanguageKey, LNG_EN);
    return stored >= 0 && stored < LNG_COUNT ? stored : LNG_EN;
}

bool CQuintrelApp::InitInstance() {
    const std::string settings = SettingsPathOf(platform::ExecutablePath());

    CQuintrelDlg dialog;
    dialog.m_nLanguage = ReadLanguage(settings);
    const std::intptr_t result = dialog.DoModal();
    // A window that could not be created (-1) leaves the settings file alone.
    if (result == IDOK || result == IDCANCEL) StoreLanguage(settings, dialog.m_nLanguage);
    return false;
}
