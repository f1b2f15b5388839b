#include "app/QuintrelApp.h"

#include "platform/AppPath.h"
#include "platform/Settings.h"
#include "platform/SystemValues.h"
#include "ui/QuintrelDlg.h"

CQuintrelApp theApp;

namespace {

constexpr const char* kLanguageSection = "LANGUAGE";
constexpr const char* kLanguageKey = "SLCT_LANG";

// The executable's path with its extension replaced by ".ini" (appended when it has none).
std::string SettingsPathOf(const std::string& executable) {
    const platform::PathParts parts = platform::SplitPath(executable);
    return platform::MakePath(parts.drive, parts.directory, parts.title, ".ini");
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
    dialog.m_nLanguage = platform::ReadProfileInt(settings, kLanguageSection, kLanguageKey, LNG_EN);
    const std::intptr_t result = dialog.DoModal();
    // A window that could not be created (-1) leaves the settings file alone; a file that cannot
    // be written is left as it was, without a message.
    if (result == IDOK || result == IDCANCEL) {
        platform::WriteProfileInt(settings, kLanguageSection, kLanguageKey, dialog.m_nLanguage);
    }
    return false;
}
