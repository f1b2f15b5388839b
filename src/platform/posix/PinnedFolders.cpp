/*
 * Records device and inode numbers per folder path and later compares them with what a descriptor
 * or the path leads to. Paths match as exact strings, so every call must spell a folder alike.
 */
#include "platform/posix/PinnedFolders.h"

#include <sys/stat.h>

#include <map>
#include <utility>

namespace platform::posix {

namespace {

using Identity = std::pair<dev_t, ino_t>;

std::map<std::string, Identity> pinned;

// Whether `info` tells of the very folder pinned as `folder`; false when nothing is pinned there.
bool IsThePinnedFolder(const std::string& folder, const struct stat& info) {
    const auto found = pinned.find(folder);
    // Inode numbers repeat across file systems, so the device must match too: inode 2 on device 8
    // is not inode 2 on device 9.
    return found != pinned.end() && S_ISDIR(info.st_mode) &&
           Identity{info.st_dev, info.st_ino} == found->second;
}

}  // namespace

bool PinFolder(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    // Pinning a path again replaces its earlier identity.
    pinned[folder] = {info.st_dev, info.st_ino};
    return true;
}

void UnpinFolder(const std::string& folder) {
    pinned.erase(folder);
}

bool IsPinnedFolder(const std::string& folder, int fd) {
    if (!pinned.contains(folder)) return true;
    struct stat info {};
    return ::fstat(fd, &info) == 0 && IsThePinnedFolder(folder, info);
}

bool PinnedFolderIsThere(const std::string& folder) {
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && IsThePinnedFolder(folder, info);
}

}  // namespace platform::posix
