#pragma once

#include <filesystem>
#include <string>

namespace platform::posix {

// The user's base folder that the XDG environment variable `variable` names (XDG_CONFIG_HOME,
// XDG_STATE_HOME ...), else `belowHome` (".config", ".local/state" ...) under the user's home; a
// relative path is invalid under the XDG rules and is ignored. Empty when there is no home.
std::string UserBaseFolder(const char* variable, const char* belowHome);

// Creates the folder and the missing ones above it, private to the user (mode 0700); true when it
// is a folder now.
bool MakePrivateFolders(const std::filesystem::path& folder);

}  // namespace platform::posix
