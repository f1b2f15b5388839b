#pragma once

#include <string>

#include "platform/SettingsLocation.h"

namespace app {

// The settings file: beside the program, or the user's own where the program is installed, whose
// folder is made only for the window. None when the system does not give the executable's path:
// no file is looked for in the working folder.
platform::SettingsLocation LocateSettings(bool forTheWindow);

// The stored language; English when there is no settings file or it cannot be read. No settings
// error ends the program.
int ReadLanguage(const std::string& settings) noexcept;

// Stores the language; a file that cannot be written is left as it was, without a message.
void StoreLanguage(const std::string& settings, int language) noexcept;

}  // namespace app
