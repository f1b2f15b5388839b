// The language in the settings file, apart from the window so that the terminal commands, which
// read it too, link without the window.

#include "app/LanguageSetting.h"

#include "app/QuintrelApp.h"
#include "platform/AppPath.h"
#include "platform/Settings.h"

namespace app {

namespace {

constexpr const char* kLanguageSection = "LANGUAGE";
constexpr const char* kLanguageKey = "SLCT_LANG";

// The executable's path with its extension replaced by ".ini" (appended when it has none).
std::string SettingsBesideProgram(const std::string& executable) {
    const platform::PathParts parts = platform::SplitPath(executable);
    return platform::MakePath(parts.drive, parts.directory, parts.title, ".ini");
}

}  // namespace

platform::SettingsLocation LocateSettings(bool forTheWindow) {
    const std::string executable = platform::ExecutablePath();
    if (executable.empty()) return {"", false, {}};
    return platform::ChooseSettingsLocation(SettingsBesideProgram(executable), forTheWindow);
}

int ReadLanguage(const std::string& settings) noexcept {
    if (settings.empty()) return lang::LNG_EN;
    try {
        return platform::ReadProfileInt(settings, kLanguageSection, kLanguageKey, lang::LNG_EN);
    } catch (...) {
        return lang::LNG_EN;
    }
}

void StoreLanguage(const std::string& settings, int language) noexcept {
    if (settings.empty()) return;
    try {
        platform::WriteProfileInt(settings, kLanguageSection, kLanguageKey, language);
    } catch (...) {
    }
}

lang::LanguageId StoredLanguage() {
    return lang::LanguageOrEnglish(ReadLanguage(LocateSettings(false).ReadPath()));
}

}  // namespace app
