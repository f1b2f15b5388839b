/*
 * Keeps three tables for the whole process, keyed by folder path: the identities of pinned
 * folders, the locked descriptors of held drives and the descriptors of package folders. A pin
 * only records device and inode, so it has to be set before HoldFolder or DriveFolder opens the
 * path for their check to refuse a swapped folder. DriveFolder prefers a held descriptor and opens
 * the path only when there is none. The tables own their descriptors until the matching release
 * call; BelowHeldPackage and DriveFolder only lend them out.
 */
#include "platform/posix/HeldFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>

#include "platform/posix/InodeFacts.h"

namespace platform::posix {

namespace {

using Identity = std::pair<dev_t, ino_t>;

struct Held {
    int fd;
    Identity identity;
};

std::map<std::string, Identity> pinned;
std::map<std::string, Held> held;
// Package folders by their path without a trailing `/`.
std::map<std::string, int, std::less<>> packages;

std::string_view WithoutTrailingSlashes(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    return path;
}

// Whether `info` tells of the very folder pinned as `folder`; false when nothing is pinned there.
bool IsThePinnedFolder(const std::string& folder, const struct stat& info) {
    const auto found = pinned.find(folder);
    return found != pinned.end() && S_ISDIR(info.st_mode) &&
           Identity{info.st_dev, info.st_ino} == found->second;
}

// Takes the lock without waiting. A file system without locks still gets the drive written.
bool Lock(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only a lock held elsewhere counts as failure; an interrupted call is repeated, and any
        // other error leaves the loop and is reported as success.
        if (errno == EWOULDBLOCK) return false;
        if (errno != EINTR) break;
    }
    return true;
}

}  // namespace

bool PinFolder(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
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

HoldResult HoldFolder(const std::string& folder) {
    // A second hold in this process is refused here, before it could replace the entry and lose
    // its descriptor.
    if (held.contains(folder)) return HoldResult::Busy;
    // Read access, not O_PATH: flock needs a descriptor of the folder itself.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return HoldResult::Unreachable;
    struct stat info {};
    // The check is made on the open descriptor, so the folder compared with the pin is the very
    // one that gets locked and kept.
    if (::fstat(fd, &info) != 0 || !IsPinnedFolder(folder, fd)) {
        ::close(fd);
        return HoldResult::Unreachable;
    }
    if (!Lock(fd)) {
        ::close(fd);
        return HoldResult::Busy;
    }
    held[folder] = {fd, {info.st_dev, info.st_ino}};
    return HoldResult::Held;
}

void ReleaseFolder(const std::string& folder) {
    const auto found = held.find(folder);
    if (found == held.end()) return;
    ::close(found->second.fd);  // ends the lock too
    held.erase(found);
}

bool HeldFolderIsThere(const std::string& folder) {
    const auto found = held.find(folder);
    if (found == held.end()) return true;
    InodeFacts facts;
    // The path is looked up afresh, links followed, and compared with the identity noted when the
    // folder was held.
    return GetInodeFacts(AT_FDCWD, folder.c_str(), 0, facts) && S_ISDIR(facts.type) &&
           Identity{facts.device, facts.inode} == found->second.identity;
}

bool HoldPackageFolder(const std::string& folder) {
    const std::string key(WithoutTrailingSlashes(folder));
    // Keys are absolute, since BelowHeldPackage compares them with paths as plain text.
    if (!key.starts_with('/') || packages.contains(key)) return false;
    const int fd = ::open(key.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    packages[key] = fd;
    return true;
}

void ReleasePackageFolder(const std::string& folder) {
    const auto found = packages.find(WithoutTrailingSlashes(folder));
    if (found == packages.end()) return;
    ::close(found->second);
    packages.erase(found);
}

std::optional<BelowFolder> BelowHeldPackage(std::string_view path) {
    for (const auto& [folder, fd] : packages) {
        if (!path.starts_with(folder)) continue;
        const std::string_view rest = path.substr(folder.size());
        // The rest must begin at a separator: with "/a/pkg" held, "/a/pkg/x" leaves "/x" and
        // matches, while "/a/pkg2" leaves "2" and does not. Below "/" the rest has no leading
        // slash, hence its own case.
        if (rest.empty() || rest.starts_with('/') || folder == "/") return BelowFolder{fd, rest};
    }
    return std::nullopt;
}

DriveFolder::DriveFolder(const std::string& folder) {
    if (const auto found = held.find(folder); found != held.end()) {
        // Borrowed: owned_ stays false, so this object must not be used after ReleaseFolder closes
        // the descriptor.
        fd_ = found->second.fd;
        return;
    }
    const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Once the drive's own folder is open, the stick cannot be swapped beneath the path any more.
    if (!IsPinnedFolder(folder, fd)) {
        ::close(fd);
        // Set after close, which may change errno itself.
        errno = ENOENT;
        return;
    }
    fd_ = fd;
    owned_ = true;
}

DriveFolder::~DriveFolder() {
    if (owned_) ::close(fd_);
}

}  // namespace platform::posix
