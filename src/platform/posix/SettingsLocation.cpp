// The settings file on POSIX systems: beside the program in a folder the user can write (the
// portable layout), else the user's own file under the XDG configuration folder (the installed
// layout, such as /opt/quintrel). The user's folder and file count only when they belong to the
// user and nobody else can write them, as ssh treats its files: a folder of another user's (an
// XDG_CONFIG_HOME pointed into it) could otherwise make the program write wherever its links lead.

#include "platform/SettingsLocation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/AppPath.h"
#include "platform/posix/UserFolders.h"

namespace platform {

namespace {

// The folder of the program's own settings among the user's: "quintrel" under
// $XDG_CONFIG_HOME, which defaults to ~/.config.
constexpr const char* kProgramFolder = "quintrel";

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// Owned by the user who runs the program, no link, and writable by nobody else: not by others,
// and by its group only when that is the user's own group.
bool IsUsersOwn(const struct stat& status) {
    return status.st_uid == ::geteuid() && (status.st_mode & S_IWOTH) == 0 &&
           ((status.st_mode & S_IWGRP) == 0 || status.st_gid == ::getegid());
}

enum class Trust { Missing, Own, Foreign };

Trust TrustOf(const std::string& path, bool folder) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? Trust::Missing : Trust::Foreign;
    const bool kind = folder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode);
    return kind && IsUsersOwn(status) ? Trust::Own : Trust::Foreign;
}

bool CanWrite(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

}  // namespace

SettingsLocation ChooseSettingsLocation(const std::string& besideProgram, bool makeUserFolder) {
    const PathParts parts = SplitPath(besideProgram);
    const std::string folder = parts.directory.empty() ? "." : parts.directory;
    if (CanWrite(besideProgram)) return {besideProgram, true, {}};
    // A file that the user cannot write in a folder that the user can: kept as it is, and read.
    if (CanWrite(folder)) return {besideProgram, !Exists(besideProgram), {}};

    const std::string home = posix::UserBaseFolder("XDG_CONFIG_HOME", ".config");
    if (home.empty()) return {besideProgram, false, {}};
    const std::filesystem::path userFolder = std::filesystem::path(home) / kProgramFolder;
    const std::string userFile = (userFolder / (parts.title + parts.extension)).string();
    // The administrator's file beside the program holds the language until the user has their own.
    const std::string preset = Exists(besideProgram) ? besideProgram : std::string();
    Trust folderTrust = TrustOf(userFolder.string(), true);
    if (folderTrust == Trust::Missing && makeUserFolder && posix::MakePrivateFolders(userFolder))
        folderTrust = TrustOf(userFolder.string(), true);
    if (folderTrust == Trust::Missing) return {userFile, false, preset};
    const Trust fileTrust = TrustOf(userFile, false);
    if (folderTrust == Trust::Foreign || fileTrust == Trust::Foreign) return {"", false, {}};
    if (fileTrust == Trust::Missing) return {userFile, CanWrite(userFolder.string()), preset};
    return {userFile, CanWrite(userFile), {}};
}

}  // namespace platform
