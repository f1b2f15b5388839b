// A USB stick's pace for the benchmarks: a FUSE file system holding one file, stick.img, whose
// reads and writes reach a backing file at a stick's rates. Reads and writes share one channel,
// served one at a time: each takes its bytes' time at its rate after the one before it ends, and a
// channel that was idle grants no burst. A loop device over stick.img, formatted and mounted, is
// then a stick whose every byte in or out takes the time a slow stick takes.
//
//   stick_pacer BACKING WRITE_BYTES_PER_S READ_BYTES_PER_S MOUNT [FUSE options, e.g. -f]

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "support/PassThroughFs.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kImagePath = "/stick.img";

class StickPacer : public PassThroughFs {
public:
    // Rates in bytes per second.
    StickPacer(int backing, double writeRate, double readRate)
        : backing_(backing), writeRate_(writeRate), readRate_(readRate) {}

    void Configure(fuse_config& config) override {
        // Every transfer reaches this server: nothing is cached or read ahead above it.
        PassThroughFs::Configure(config);
        config.kernel_cache = 0;
    }

    int GetAttr(const char* path, struct stat* info, fuse_file_info*) override {
        if (std::strcmp(path, "/") == 0) {
            *info = {};
            info->st_mode = S_IFDIR | 0755;
            info->st_nlink = 2;
            return 0;
        }
        if (std::strcmp(path, kImagePath) != 0) return -ENOENT;
        if (::fstat(backing_, info) != 0) return -errno;
        info->st_mode = S_IFREG | 0600;
        return 0;
    }

    int ReadDir(const char* path, void* entries, fuse_fill_dir_t fill) override {
        if (std::strcmp(path, "/") != 0) return -ENOTDIR;
        for (const char* name : {".", "..", kImagePath + 1}) {
            fill(entries, name, nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
        }
        return 0;
    }

    int Open(const char* path, fuse_file_info* file) override {
        if (std::strcmp(path, kImagePath) != 0) return -ENOENT;
        return Opened(file, backing_);
    }

    int Read(const char* path, char* buffer, std::size_t size, off_t offset,
             fuse_file_info* file) override {
        Pace(size, readRate_);
        return PassThroughFs::Read(path, buffer, size, offset, file);
    }

    int Write(const char* path, const char* buffer, std::size_t size, off_t offset,
              fuse_file_info* file) override {
        Pace(size, writeRate_);
        return PassThroughFs::Write(path, buffer, size, offset, file);
    }

    // The backing file stays in memory: what reached it is on the stick.
    int Fsync(const char*, int, fuse_file_info*) override { return 0; }

private:
    const int backing_;
    const double writeRate_;
    const double readRate_;
    Clock::time_point channelFree_;  // when the last transfer on the channel ends

    // Holds the caller until `bytes` have passed the channel at `rate`, after whatever is on it.
    void Pace(std::size_t bytes, double rate) {
        const Clock::time_point start = std::max(Clock::now(), channelFree_);
        channelFree_ =
            start + std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double>(static_cast<double>(bytes) / rate));
        std::this_thread::sleep_until(channelFree_);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: %s BACKING WRITE_BYTES_PER_S READ_BYTES_PER_S MOUNT [FUSE options]\n",
                     argv[0]);
        return 2;
    }
    const int backing = ::open(argv[1], O_RDWR | O_CLOEXEC);
    const double writeRate = std::atof(argv[2]);
    const double readRate = std::atof(argv[3]);
    if (backing < 0 || writeRate <= 0 || readRate <= 0) {
        std::fprintf(stderr, "%s: no backing file or no rates\n", argv[0]);
        return 2;
    }
    // One request at a time (-s): the stick has one channel.
    std::vector<char*> fuseArgs{argv[0], argv[4], const_cast<char*>("-s")};
    fuseArgs.insert(fuseArgs.end(), argv + 5, argv + argc);
    StickPacer pacer(backing, writeRate, readRate);
    return pacer.Serve(std::move(fuseArgs));
}
