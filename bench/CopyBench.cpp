// Copies one large file on tmpfs three ways, each in a child process of its own, and prints the
// median times as ratios against a bare loop of 512-byte read/write calls, with each child's peak
// memory. The goal is held against cp: the bare loop is as slow as the routine the copier replaced
// and only tells how far it is left behind. Five rounds unless QUINTREL_BENCH_ROUNDS says
// otherwise.
// Usage: copy_bench [MiB (default 256)] [folder on tmpfs (default /dev/shm)]

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchChild.h"
#include "BenchRounds.h"
#include "platform/WaitCursor.h"
#include "update/CopyUpdateFile.h"

namespace {

int SystemCopy(const std::string& from, const std::string& to) {
    ::execlp("cp", "cp", from.c_str(), to.c_str(), static_cast<char*>(nullptr));
    return 127;
}

// Under the wait cursor that the copy run holds, as the copy dialog calls it.
int UpdateCopy(const std::string& from, const std::string& to) {
    const platform::WaitCursor wait;
    return update::CopyUpdateFile(from, to) == update::COPY_OK ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<Method> methods = {
        {"bare 512-byte loop", BareLoopCopy},
        {"CopyUpdateFile", UpdateCopy},
        {"cp", SystemCopy},
    };
    if (const int status = RunIfChild(methods, argc, argv); status >= 0) return status;

    const std::size_t mebibytes = argc > 1 ? std::stoul(argv[1]) : 256;
    const std::string base = argc > 2 ? argv[2] : "/dev/shm";
    std::string folder = base + "/quintrel-bench-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string from = folder + "/source.bin";
    const std::string to = folder + "/dest.bin";

    const auto removeCopy = [&] { std::filesystem::remove(to); };
    WritePatternFile(from, mebibytes);
    const int rounds = BenchRounds(5);
    const std::vector<Runs> large = Alternate(methods, from, to, rounds, removeCopy);
    // The same copies of a file one sixteenth the size: peak memory must not follow the size.
    WritePatternFile(from, std::max<std::size_t>(mebibytes / 16, 1));
    const std::vector<Runs> small = Alternate(methods, from, to, 1, removeCopy);
    std::filesystem::remove_all(folder);

    std::printf("Copy of a %zu MiB file in %s (medians of %d alternating runs each)\n", mebibytes,
                base.c_str(), rounds);
    std::printf("%-20s %-26s %10s %12s %14s %14s\n", "method", "time (fastest to slowest)", "MiB/s",
                "vs bare loop", "peak KiB", "peak KiB 1/16");
    for (std::size_t m = 0; m < methods.size(); ++m) {
        std::printf("%-20s %-26s %10.1f %11.2fx %14ld %14ld\n", methods[m].name,
                    TimeAndSpread(large[m]).c_str(),
                    static_cast<double>(mebibytes) / large[m].median.seconds,
                    large[m].median.seconds / large[0].median.seconds, large[m].median.peakKiB,
                    small[m].median.peakKiB);
    }
    std::printf("CopyUpdateFile against the bare loop: %.2fx\n",
                large[1].median.seconds / large[0].median.seconds);
    std::printf("goal: CopyUpdateFile within 1.15x of cp: %.2fx\n",
                large[1].median.seconds / large[2].median.seconds);
    return 0;
}
