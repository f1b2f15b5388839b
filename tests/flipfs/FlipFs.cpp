// A medium that lies on read, for tests: a FUSE file system that mirrors a folder and passes
// every write through unchanged, but returns one byte of a chosen file with a bit flipped on every
// read, as a worn stick that accepts the data and gives back other bytes.
//
//   flipfs SOURCE MOUNT [--flip NAME [--at OFFSET]] [--fifo-after-close NAME2]
//          [--hang NAME3 --in open|write|read] [FUSE options]
//
// Files named by --flip (in any folder) read back with the byte at OFFSET (0 unless given)
// changed. Reads and writes bypass the page cache, so that each read back reaches this server.
// A file named NAME2 becomes a FIFO once it is closed, as a stick whose entry changes under the
// program: whoever opens it again by its name meets the FIFO.
// With --hang, opening (or creating), writing or reading files named NAME3 never ends, as on a
// medium that stopped answering, unless the caller's call is interrupted by a signal: it then fails
// with EINTR.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/PassThroughFs.h"

namespace {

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

// What the medium does wrong, from the command line.
struct Faults {
    std::string flipName;
    off_t flipAt = 0;
    std::string fifoName;  // becomes a FIFO when closed
    std::string hangName;
    enum class HangIn { Open, Write, Read } hangIn = HangIn::Open;

    bool Hangs(const char* path, HangIn call) const {
        return hangIn == call && Named(path, hangName);
    }
};

class FlipFs : public PassThroughFs {
public:
    // Mirrors the folder open as `source`.
    FlipFs(int source, Faults faults) : source_(source), faults_(std::move(faults)) {}

    void Configure(fuse_config& config) override {
        PassThroughFs::Configure(config);
        // Names and sizes are asked for each time, so that changes to the source folder show at
        // once.
        config.entry_timeout = 0;
        config.attr_timeout = 0;
        config.negative_timeout = 0;
        config.hard_remove = 1;
    }

    int GetAttr(const char* path, struct stat* info, fuse_file_info* file) override {
        if (file != nullptr) return Status(::fstat(Descriptor(file), info));
        return Status(::fstatat(source_, Relative(path).c_str(), info, AT_SYMLINK_NOFOLLOW));
    }

    int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill) override {
        const int fd =
            ::openat(source_, Relative(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

    int Open(const char* path, fuse_file_info* file) override {
        return OpenAs(path, file->flags, 0, file);
    }

    int Read(const char* path, char* buffer, std::size_t size, off_t offset,
             fuse_file_info* file) override {
        if (faults_.Hangs(path, Faults::HangIn::Read)) return HangUntilInterrupted();
        const int read = PassThroughFs::Read(path, buffer, size, offset, file);
        const off_t at = faults_.flipAt;
        if (Named(path, faults_.flipName) && offset <= at && at < offset + read)
            buffer[at - offset] ^= 1;
        return read;
    }

    int Write(const char* path, const char* buffer, std::size_t size, off_t offset,
              fuse_file_info* file) override {
        if (faults_.Hangs(path, Faults::HangIn::Write)) return HangUntilInterrupted();
        return PassThroughFs::Write(path, buffer, size, offset, file);
    }

private:
    const int source_;
    const Faults faults_;

    static FlipFs& Self() { return static_cast<FlipFs&>(Current()); }

    // Entries of the mirrored folder created, truncated, removed and renamed, its free room, and
    // files closed.
    void AddOperations(fuse_operations& ops) override {
        ops.create = [](const char* path, mode_t mode, fuse_file_info* file) {
            return Self().OpenAs(path, file->flags | O_CREAT, mode, file);
        };
        ops.truncate = [](const char* path, off_t size, fuse_file_info* file) {
            return Self().Truncate(path, size, file);
        };
        ops.unlink = [](const char* path) { return Self().Unlink(path); };
        ops.rename = [](const char* from, const char* to, unsigned int flags) {
            return Self().Rename(from, to, flags);
        };
        ops.statfs = [](const char*, struct statvfs* info) { return Self().StatFs(info); };
        ops.release = [](const char* path, fuse_file_info* file) {
            return Self().Release(path, file);
        };
    }

    int OpenAs(const char* path, int flags, mode_t mode, fuse_file_info* file) {
        if (faults_.Hangs(path, Faults::HangIn::Open)) return HangUntilInterrupted();
        const int fd = ::openat(source_, Relative(path).c_str(), flags | O_CLOEXEC, mode);
        if (fd < 0) return -errno;
        return Opened(file, fd);
    }

    int Truncate(const char* path, off_t size, fuse_file_info* file) {
        if (file != nullptr) return Status(::ftruncate(Descriptor(file), size));
        const int fd = ::openat(source_, Relative(path).c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return -errno;
        const int result = Status(::ftruncate(fd, size));
        ::close(fd);
        return result;
    }

    int Unlink(const char* path) { return Status(::unlinkat(source_, Relative(path).c_str(), 0)); }

    int Rename(const char* from, const char* to, unsigned int flags) {
        if (flags != 0) return -EINVAL;
        return Status(::renameat(source_, Relative(from).c_str(), source_, Relative(to).c_str()));
    }

    int StatFs(struct statvfs* info) { return Status(::fstatvfs(source_, info)); }

    int Release(const char* path, fuse_file_info* file) {
        const int result = Status(::close(Descriptor(file)));
        if (!faults_.fifoName.empty() && Named(path, faults_.fifoName)) {
            const std::string name = Relative(path);
            ::unlinkat(source_, name.c_str(), 0);
            ::mkfifoat(source_, name.c_str(), 0644);
        }
        return result;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // SOURCE and MOUNT come first; --flip, --at, --hang and --in are ours, the rest goes to FUSE.
    Faults faults;
    std::vector<char*> fuseArgs{argv[0]};
    for (int i = 3; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--flip" && i + 1 < argc) {
            faults.flipName = argv[++i];
        } else if (arg == "--at" && i + 1 < argc) {
            faults.flipAt = std::strtoll(argv[++i], nullptr, 10);
        } else if (arg == "--fifo-after-close" && i + 1 < argc) {
            faults.fifoName = argv[++i];
        } else if (arg == "--hang" && i + 1 < argc) {
            faults.hangName = argv[++i];
        } else if (arg == "--in" && i + 1 < argc) {
            const std::string_view in = argv[++i];
            faults.hangIn = in == "write"  ? Faults::HangIn::Write
                            : in == "read" ? Faults::HangIn::Read
                                           : Faults::HangIn::Open;
        } else {
            fuseArgs.push_back(argv[i]);
        }
    }
    if (argc < 3 || (faults.flipName.empty() && faults.hangName.empty())) {
        std::fprintf(
            stderr,
            "usage: %s SOURCE MOUNT [--flip NAME [--at OFFSET]] [--fifo-after-close NAME2] "
            "[--hang NAME3 --in open|write|read] [FUSE options]\n",
            argv[0]);
        return 2;
    }
    const int source = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (source < 0) {
        std::perror(argv[1]);
        return 1;
    }
    fuseArgs.insert(fuseArgs.begin() + 1, argv[2]);
    FlipFs server(source, std::move(faults));
    return server.Serve(std::move(fuseArgs));
}
