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

#include "platform/DriveMap.h"
#include "platform/posix/HeldFolders.h"
#include "platform/posix/InodeFacts.h"
#include "platform/posix/MountTable.h"
#include "platform/posix/OpenLocated.h"

namespace platform {

namespace {

std::optional<std::string> Native(const std::string& path) {
    auto native = DriveMap::Instance().NativePath(path);
    if (native && native->empty()) return std::nullopt;
    return native;
}

// FAT as the mount table names the file system of the open folder `fd`, or, without a table, as
// its magic says.
bool IsOnFat(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    const std::string text = posix::MountTableText();
    // The magic number below also decides when the table was read but lists no mount for this
    // device.
    if (const auto mount = posix::FindMount(text, major(info.st_dev), minor(info.st_dev))) {
        return IsFatFileSystem(mount->type, mount->source);
    }
    struct statfs fs {};
    return ::fstatfs(fd, &fs) == 0 && fs.f_type == MSDOS_SUPER_MAGIC;
}

// An open descriptor, closed with its object.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// The folder that holds the entry at a program path, opened as OpenLocated opens (on a drive
// through the drive's folder, no link followed), and the entry's name in it.
struct EntryInFolder {
    explicit EntryInFolder(const std::string& path)
        : folder(Open(DriveMap::Instance().Locate(path), name)) {}
    std::string name;  // set by Open: declared, and so made, before the folder
    Descriptor folder;

private:
    static int Open(std::optional<DriveMap::Location> location, std::string& name) {
        if (!location) return -1;
        // On a drive, `a/b/c.txt` gives the name `c.txt` and leaves `a/b` to open; `c.txt` alone
        // leaves an empty path, which OpenLocated takes as the drive's folder.
        const std::size_t slash = location->below.find_last_of('/');
        name = location->below.substr(slash == std::string::npos ? 0 : slash + 1);
        location->below.resize(slash == std::string::npos ? 0 : slash);
        // A trailing slash leaves an empty name, and `.` or `..` would name the folder or its
        // parent, not an entry in it.
        if (name.empty() || name == "." || name == "..") return -1;
        return posix::OpenLocated(*location, O_PATH | O_DIRECTORY);
    }
};

// A located path opened with `flags`; -1 when it cannot be.
int OpenPath(const std::string& path, int flags) {
    const auto location = DriveMap::Instance().Locate(path);
    return location ? posix::OpenLocated(*location, flags) : -1;
}

PathStatus StatusOf(const struct stat& info) {
    PathStatus status;
    status.exists = true;
    status.regular = S_ISREG(info.st_mode);
    status.folder = S_ISDIR(info.st_mode);
    status.link = S_ISLNK(info.st_mode);
    status.size = static_cast<std::uint64_t>(info.st_size);
    status.allocated = static_cast<std::uint64_t>(info.st_blocks) * 512;
    status.links = static_cast<std::uint64_t>(info.st_nlink);
    status.writable = (info.st_mode & S_IWUSR) != 0;
    status.volume = info.st_dev;
    status.file = info.st_ino;
    status.modified = posix::Nanoseconds(info.st_mtim);
    status.changed = posix::Nanoseconds(info.st_ctim);
    return status;
}

}  // namespace

bool RemoveFile(const std::string& path) {
    const EntryInFolder entry(path);
    // An entry that is already gone counts as removed. With flags 0, unlinkat refuses a folder,
    // and it removes a link rather than its target.
    return entry.folder.Fd() >= 0 &&
           (::unlinkat(entry.folder.Fd(), entry.name.c_str(), 0) == 0 || errno == ENOENT);
}

bool RenameFile(const std::string& from, const std::string& to) {
    const EntryInFolder source(from);
    const EntryInFolder target(to);
    // An existing target file is replaced in one step; a rename between file systems fails.
    return source.folder.Fd() >= 0 && target.folder.Fd() >= 0 &&
           ::renameat(source.folder.Fd(), source.name.c_str(), target.folder.Fd(),
                      target.name.c_str()) == 0;
}

bool FlushFolder(const std::string& folder) {
    // Opened for reading because fsync refuses an O_PATH descriptor.
    const Descriptor fd(OpenPath(folder, O_RDONLY | O_DIRECTORY | O_NONBLOCK));
    return fd.Fd() >= 0 && ::fsync(fd.Fd()) == 0;
}

PathStatus QueryStickEntry(const std::string& path) {
    const EntryInFolder entry(path);
    if (entry.folder.Fd() < 0) {
        // A link on the way is an entry that the copy would refuse; nothing there is none.
        PathStatus status;
        // errno is still that of the failed open, so no other call may come before this line.
        status.exists = status.link = errno == ELOOP || errno == EXDEV;
        return status;
    }
    struct stat info {};
    // Without following, a final link is reported as itself; QueryPath follows it and describes
    // its target.
    if (::fstatat(entry.folder.Fd(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    return StatusOf(info);
}

PathStatus QueryPath(const std::string& path) {
    const auto native = Native(path);
    if (native && posix::BelowHeldPackage(*native)) return QueryStickEntry(path);
    struct stat info {};
    if (!native || ::stat(native->c_str(), &info) != 0) return {};
    return StatusOf(info);
}

std::optional<VolumeStatus> QueryVolume(const std::string& root) {
    const Descriptor folder(OpenPath(root, O_PATH | O_DIRECTORY));
    struct statvfs fs {};
    if (folder.Fd() < 0 || ::fstatvfs(folder.Fd(), &fs) != 0) return std::nullopt;
    VolumeStatus status;
    if (fs.f_blocks != 0) status.freeBytes = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
    // FAT reports its cluster as the block size.
    status.allocationUnit = std::max<std::uint64_t>({fs.f_bsize, fs.f_frsize, 1});
    status.largestFile = LargestFile(IsOnFat(folder.Fd()));
    status.readOnly = (fs.f_flag & ST_RDONLY) != 0;
    status.writable = !status.readOnly && ::faccessat(folder.Fd(), ".", W_OK, 0) == 0;
    return status;
}

}  // namespace platform
