#include "platform/posix/PinnedFolders.h"

#include <sys/stat.h>

#include <map>
#include <utility>

namespace platform::posix {

namespace {

using Identity = std::pair<dev_t, ino_t>;

std::map<std::string, Identity> pinned;

bool IsFolder(const struct stat& info) {
    return S_ISDIR(info.st_mode);
}

}  // namespace

bool PinFolder(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !IsFolder(info)) return false;
    pinned[folder] = {info.st_dev, info.st_ino};
    return true;
}

void UnpinFolder(const std::string& folder) {
    pinned.erase(folder);
}

bool IsPinnedFolder(const std::string& folder, int fd) {
    const auto found = pinned.find(folder);
    if (found == pinned.end()) return true;
    struct stat info {};
    return ::fstat(fd, &info) == 0 && IsFolder(info) &&
           Identity{info.st_dev, info.st_ino} == found->second;
}

bool PinnedFolderIsThere(const std::string& folder) {
    const auto found = pinned.find(folder);
    struct stat info {};
    return found != pinned.end() && ::stat(folder.c_str(), &info) == 0 && IsFolder(info) &&
           Identity{info.st_dev, info.st_ino} == found->second;
}

}  // namespace platform::posix
