// A USB stick's pace for the benchmarks: a FUSE file system holding one file, stick.img, whose
// reads and writes reach a backing file at a stick's rates. Reads and writes share one channel,
// served one at a time: each takes its bytes' time at its rate after the one before it ends, and a
// channel that was idle grants no burst. A loop device over stick.img, formatted and mounted, is
// then a stick whose every byte in or out takes the time a slow stick takes.
//
//   stick_pacer BACKING WRITE_BYTES_PER_S READ_BYTES_PER_S MOUNT [FUSE options, e.g. -f]

#define FUSE_USE_VERSION 31

#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kImagePath = "/stick.img";

int backing = -1;
double writeRate = 0;  // bytes per second
double readRate = 0;
Clock::time_point channelFree;  // when the last transfer on the channel ends

// Holds the caller until `bytes` have passed the channel at `rate`, after whatever is on it.
void Pace(std::size_t bytes, double rate) {
    const Clock::time_point start = std::max(Clock::now(), channelFree);
    channelFree = start + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(static_cast<double>(bytes) / rate));
    std::this_thread::sleep_until(channelFree);
}

void* Init(fuse_conn_info*, fuse_config* config) {
    // Every transfer reaches this server: nothing is cached or read ahead above it.
    config->direct_io = 1;
    config->kernel_cache = 0;
    return nullptr;
}

int GetAttr(const char* path, struct stat* info, fuse_file_info*) {
    if (std::strcmp(path, "/") == 0) {
        *info = {};
        info->st_mode = S_IFDIR | 0755;
        info->st_nlink = 2;
        return 0;
    }
    if (std::strcmp(path, kImagePath) != 0) return -ENOENT;
    if (::fstat(backing, info) != 0) return -errno;
    info->st_mode = S_IFREG | 0600;
    return 0;
}

int ReadDir(const char* path, void* entries, fuse_fill_dir_t fill, off_t, fuse_file_info*,
            fuse_readdir_flags) {
    if (std::strcmp(path, "/") != 0) return -ENOTDIR;
    for (const char* name : {".", "..", kImagePath + 1}) {
        fill(entries, name, nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    }
    return 0;
}

int Open(const char* path, fuse_file_info* file) {
    if (std::strcmp(path, kImagePath) != 0) return -ENOENT;
    file->direct_io = 1;
    return 0;
}

int Read(const char*, char* buffer, std::size_t size, off_t offset, fuse_file_info*) {
    Pace(size, readRate);
    const ssize_t done = ::pread(backing, buffer, size, offset);
    return done < 0 ? -errno : static_cast<int>(done);
}

int Write(const char*, const char* buffer, std::size_t size, off_t offset, fuse_file_info*) {
    Pace(size, writeRate);
    const ssize_t done = ::pwrite(backing, buffer, size, offset);
    return done < 0 ? -errno : static_cast<int>(done);
}

// The backing file stays in memory: what reached it is on the stick.
int Sync(const char*, int, fuse_file_info*) {
    return 0;
}

const fuse_operations operations = [] {
    fuse_operations ops{};
    ops.init = Init;
    ops.getattr = GetAttr;
    ops.readdir = ReadDir;
    ops.open = Open;
    ops.read = Read;
    ops.write = Write;
    ops.fsync = Sync;
    return ops;
}();

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: %s BACKING WRITE_BYTES_PER_S READ_BYTES_PER_S MOUNT [FUSE options]\n",
                     argv[0]);
        return 2;
    }
    backing = ::open(argv[1], O_RDWR | O_CLOEXEC);
    writeRate = std::atof(argv[2]);
    readRate = std::atof(argv[3]);
    if (backing < 0 || writeRate <= 0 || readRate <= 0) {
        std::fprintf(stderr, "%s: no backing file or no rates\n", argv[0]);
        return 2;
    }
    // One request at a time (-s): the stick has one channel.
    std::vector<char*> fuseArgs{argv[0], argv[4], const_cast<char*>("-s")};
    fuseArgs.insert(fuseArgs.end(), argv + 5, argv + argc);
    return fuse_main(static_cast<int>(fuseArgs.size()), fuseArgs.data(), &operations, nullptr);
}
