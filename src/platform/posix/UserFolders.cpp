/*
 * Picks a per-user base folder from the environment or the password database, and creates a folder
 * path level by level.
 */
#include "platform/posix/UserFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform::posix {

std::string UserBaseFolder(const char* variable, const char* belowHome) {
    const char* configured = std::getenv(variable);
    if (configured != nullptr && configured[0] == '/') return configured;
    const char* home = std::getenv("HOME");
    // An unset, empty or relative HOME gives way to the password database's entry.
    if (home == nullptr || home[0] != '/') {
        const struct passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    return home != nullptr && home[0] == '/' ? std::string(home) + "/" + belowHome : std::string();
}

bool MakePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        // For /a/b this makes /, /a, then /a/b; a level already there gives EEXIST and keeps its
        // mode.
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // EEXIST also comes for a plain file, so the end result is checked.
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace platform::posix
