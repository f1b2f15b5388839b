#include "platform/FileSystem.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/DriveMap.h"
#include "platform/posix/MountTable.h"

namespace platform {

namespace {

std::optional<std::string> Native(const std::string& path) {
    auto native = DriveMap::Instance().NativePath(path);
    if (native && native->empty()) return std::nullopt;
    return native;
}

// FAT as the mount table names the folder's file system, or, without a table, as its magic says.
bool IsOnFat(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return false;
    std::ifstream table("/proc/self/mountinfo");
    const std::string text{std::istreambuf_iterator<char>(table), std::istreambuf_iterator<char>()};
    if (const auto mount = posix::FindMount(text, major(info.st_dev), minor(info.st_dev))) {
        return IsFatFileSystem(mount->type, mount->source);
    }
    struct statfs fs {};
    return ::statfs(folder.c_str(), &fs) == 0 && fs.f_type == MSDOS_SUPER_MAGIC;
}

}  // namespace

bool RemoveFile(const std::string& path) {
    const auto native = Native(path);
    return native && (::unlink(native->c_str()) == 0 || errno == ENOENT);
}

bool RenameFile(const std::string& from, const std::string& to) {
    const auto nativeFrom = Native(from);
    const auto nativeTo = Native(to);
    return nativeFrom && nativeTo && ::rename(nativeFrom->c_str(), nativeTo->c_str()) == 0;
}

bool FlushFolder(const std::string& folder) {
    const auto native = Native(folder);
    if (!native) return false;
    const int fd = ::open(native->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

PathStatus QueryPath(const std::string& path) {
    const auto native = Native(path);
    struct stat info {};
    if (!native || ::stat(native->c_str(), &info) != 0) return {};
    PathStatus status;
    status.exists = true;
    status.regular = S_ISREG(info.st_mode);
    status.folder = S_ISDIR(info.st_mode);
    status.size = static_cast<std::uint64_t>(info.st_size);
    status.volume = info.st_dev;
    status.file = info.st_ino;
    return status;
}

bool LeadsInside(const std::string& folder, const std::string& path) {
    const auto nativeFolder = Native(folder);
    const auto nativePath = Native(path);
    if (!nativeFolder || !nativePath) return false;
    char* const resolvedFolder = ::realpath(nativeFolder->c_str(), nullptr);
    char* const resolvedPath = ::realpath(nativePath->c_str(), nullptr);
    bool inside = false;
    if (resolvedFolder != nullptr && resolvedPath != nullptr) {
        const std::string_view base(resolvedFolder);
        const std::string_view target(resolvedPath);
        inside = target.size() > base.size() && target.starts_with(base) &&
                 (base.ends_with('/') || target[base.size()] == '/');
    }
    std::free(resolvedFolder);
    std::free(resolvedPath);
    return inside;
}

std::optional<VolumeStatus> QueryVolume(const std::string& root) {
    const auto native = Native(root);
    struct statvfs fs {};
    if (!native || ::statvfs(native->c_str(), &fs) != 0) return std::nullopt;
    VolumeStatus status;
    if (fs.f_blocks != 0) status.freeBytes = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
    // FAT reports its cluster as the block size.
    status.allocationUnit = std::max<std::uint64_t>({fs.f_bsize, fs.f_frsize, 1});
    status.largestFile = LargestFile(IsOnFat(*native));
    status.writable = (fs.f_flag & ST_RDONLY) == 0 && ::access(native->c_str(), W_OK) == 0;
    return status;
}

}  // namespace platform
