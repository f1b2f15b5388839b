// A medium that lies on read, for tests: a FUSE file system that mirrors a folder and passes
// every write through unchanged, but returns one byte of a chosen file with a bit flipped on every
// read, as a worn stick that accepts the data and gives back other bytes.
//
//   flipfs SOURCE MOUNT [--flip NAME [--at OFFSET]] [--fifo-after-close NAME2]
//          [--hang NAME3 --in open|write] [FUSE options]
//
// Files named by --flip (in any folder) read back with the byte at OFFSET (0 unless given)
// changed. Reads and writes bypass the page cache, so that each read back reaches this server.
// A file named NAME2 becomes a FIFO once it is closed, as a stick whose entry changes under the
// program: whoever opens it again by its name meets the FIFO.
// With --hang, opening (or creating) or writing files named NAME3 never ends, as on a medium that
// stopped answering, unless the caller's call is interrupted by a signal: it then fails with EINTR.

#define FUSE_USE_VERSION 31

#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

int source = -1;  // the mirrored folder
std::string flipName;
off_t flipAt = 0;
std::string fifoName;  // becomes a FIFO when closed
std::string hangName;
bool hangInWrite = false;  // else in open

// A path of the mount as a path relative to the mirrored folder.
std::string Relative(const char* path) {
    return path[1] == '\0' ? "." : path + 1;
}

bool Named(const char* path, std::string_view wanted) {
    const std::string_view name(path);
    return !wanted.empty() && name.substr(name.rfind('/') + 1) == wanted;
}

// Waits until the kernel passes on a signal of the caller (the mount runs multi-threaded, so that
// the interrupt is heard while this request waits).
int HangUntilInterrupted() {
    while (fuse_interrupted() == 0) ::usleep(10'000);
    return -EINTR;
}

int Result(int returned) {
    return returned < 0 ? -errno : 0;
}

void* Init(fuse_conn_info*, fuse_config* config) {
    // Names and sizes are asked for each time, so that changes to the source folder show at once.
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    config->hard_remove = 1;
    config->direct_io = 1;
    return nullptr;
}

int GetAttr(const char* path, struct stat* info, fuse_file_info* file) {
    if (file != nullptr) return Result(::fstat(static_cast<int>(file->fh), info));
    return Result(::fstatat(source, Relative(path).c_str(), info, AT_SYMLINK_NOFOLLOW));
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
            fuse_readdir_flags) {
    const int fd = ::openat(source, Relative(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -errno;
    DIR* folder = ::fdopendir(fd);
    if (folder == nullptr) {
        const int error = errno;
        ::close(fd);
        return -error;
    }
    while (const dirent* entry = ::readdir(folder)) {
        fill(buffer, entry->d_name, nullptr, 0, fuse_fill_dir_flags{});
    }
    ::closedir(folder);
    return 0;
}

int OpenAs(const char* path, int flags, mode_t mode, fuse_file_info* file) {
    if (!hangInWrite && Named(path, hangName)) return HangUntilInterrupted();
    const int fd = ::openat(source, Relative(path).c_str(), flags | O_CLOEXEC, mode);
    if (fd < 0) return -errno;
    file->fh = static_cast<std::uint64_t>(fd);
    file->direct_io = 1;
    return 0;
}

int Open(const char* path, fuse_file_info* file) {
    return OpenAs(path, file->flags, 0, file);
}

int Create(const char* path, mode_t mode, fuse_file_info* file) {
    return OpenAs(path, file->flags | O_CREAT, mode, file);
}

int Read(const char* path, char* buffer, std::size_t size, off_t offset, fuse_file_info* file) {
    const ssize_t read = ::pread(static_cast<int>(file->fh), buffer, size, offset);
    if (read < 0) return -errno;
    if (Named(path, flipName) && offset <= flipAt && flipAt < offset + read)
        buffer[flipAt - offset] ^= 1;
    return static_cast<int>(read);
}

int Write(const char* path, const char* buffer, std::size_t size, off_t offset,
          fuse_file_info* file) {
    if (hangInWrite && Named(path, hangName)) return HangUntilInterrupted();
    const ssize_t written = ::pwrite(static_cast<int>(file->fh), buffer, size, offset);
    return written < 0 ? -errno : static_cast<int>(written);
}

int Truncate(const char* path, off_t size, fuse_file_info* file) {
    if (file != nullptr) return Result(::ftruncate(static_cast<int>(file->fh), size));
    const int fd = ::openat(source, Relative(path).c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return -errno;
    const int result = Result(::ftruncate(fd, size));
    ::close(fd);
    return result;
}

int Unlink(const char* path) {
    return Result(::unlinkat(source, Relative(path).c_str(), 0));
}

int Rename(const char* from, const char* to, unsigned int flags) {
    if (flags != 0) return -EINVAL;
    return Result(::renameat(source, Relative(from).c_str(), source, Relative(to).c_str()));
}

int Fsync(const char*, int dataOnly, fuse_file_info* file) {
    const int fd = static_cast<int>(file->fh);
    return Result(dataOnly != 0 ? ::fdatasync(fd) : ::fsync(fd));
}

int StatFs(const char*, struct statvfs* info) {
    return Result(::fstatvfs(source, info));
}

int Release(const char* path, fuse_file_info* file) {
    const int result = Result(::close(static_cast<int>(file->fh)));
    if (!fifoName.empty() && Named(path, fifoName)) {
        const std::string name = Relative(path);
        ::unlinkat(source, name.c_str(), 0);
        ::mkfifoat(source, name.c_str(), 0644);
    }
    return result;
}

const fuse_operations operations = [] {
    fuse_operations ops{};
    ops.init = Init;
    ops.getattr = GetAttr;
    ops.readdir = ReadDir;
    ops.open = Open;
    ops.create = Create;
    ops.read = Read;
    ops.write = Write;
    ops.truncate = Truncate;
    ops.unlink = Unlink;
    ops.rename = Rename;
    ops.fsync = Fsync;
    ops.statfs = StatFs;
    ops.release = Release;
    return ops;
}();

}  // namespace

int main(int argc, char** argv) {
    // SOURCE and MOUNT come first; --flip, --at, --hang and --in are ours, the rest goes to FUSE.
    std::vector<char*> fuseArgs{argv[0]};
    for (int i = 3; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--flip" && i + 1 < argc) {
            flipName = argv[++i];
        } else if (arg == "--at" && i + 1 < argc) {
            flipAt = std::strtoll(argv[++i], nullptr, 10);
        } else if (arg == "--fifo-after-close" && i + 1 < argc) {
            fifoName = argv[++i];
        } else if (arg == "--hang" && i + 1 < argc) {
            hangName = argv[++i];
        } else if (arg == "--in" && i + 1 < argc) {
            hangInWrite = std::string_view(argv[++i]) == "write";
        } else {
            fuseArgs.push_back(argv[i]);
        }
    }
    if (argc < 3 || (flipName.empty() && hangName.empty())) {
        std::fprintf(
            stderr,
            "usage: %s SOURCE MOUNT [--flip NAME [--at OFFSET]] [--fifo-after-close NAME2] "
            "[--hang NAME3 --in open|write] [FUSE options]\n",
            argv[0]);
        return 2;
    }
    source = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (source < 0) {
        std::perror(argv[1]);
        return 1;
    }
    fuseArgs.insert(fuseArgs.begin() + 1, argv[2]);
    return fuse_main(static_cast<int>(fuseArgs.size()), fuseArgs.data(), &operations, nullptr);
}
