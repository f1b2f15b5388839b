// Copies one large file on tmpfs three ways, each in a child process of its own, and prints the
// times as ratios against a bare loop of 512-byte read/write calls, with each child's peak memory.
// Usage: copy_bench [MiB (default 256)] [folder on tmpfs (default /dev/shm)]

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/WaitCursor.h"
#include "update/CopyUpdateFile.h"

namespace {

struct Measure {
    double seconds;
    long peakKiB;
};

struct Method {
    const char* name;
    std::function<int(const std::string& from, const std::string& to)> copy;  // exit status
};

int BareLoop(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) return 1;
    char block[COPY_BLOCK_SIZE];
    ssize_t count = 0;
    do {
        count = ::read(in, block, sizeof block);
        if (count < 0 || ::write(out, block, static_cast<std::size_t>(count)) != count) return 1;
    } while (count == static_cast<ssize_t>(sizeof block));
    const bool flushed = ::fsync(out) == 0;
    ::close(in);
    return ::close(out) == 0 && flushed ? 0 : 1;
}

int SystemCopy(const std::string& from, const std::string& to) {
    ::execlp("cp", "cp", from.c_str(), to.c_str(), static_cast<char*>(nullptr));
    return 127;
}

// Under the wait cursor that the copy run holds, as the copy dialog calls it.
int UpdateCopy(const std::string& from, const std::string& to) {
    const layer::WaitCursor wait;
    return CopyUpdateFile(from, to) == COPY_OK ? 0 : 1;
}

// Runs one copy in a fresh process (this program started again), so that its peak resident memory
// is its own; returns its time and that peak.
Measure RunChild(const Method& method, const std::string& from, const std::string& to) {
    std::filesystem::remove(to);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl("/proc/self/exe", "copy_bench", "--child", method.name, from.c_str(), to.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", method.name);
        std::exit(1);
    }
    return {elapsed.count(), usage.ru_maxrss};
}

void WriteSource(const std::string& path, std::size_t mebibytes) {
    std::vector<char> chunk(1 << 20);
    for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i * 31 % 253);
    FILE* file = std::fopen(path.c_str(), "wb");
    for (std::size_t i = 0; i < mebibytes; ++i) std::fwrite(chunk.data(), 1, chunk.size(), file);
    std::fclose(file);
}

// The best of `rounds` runs of each method, the methods taking turns.
std::vector<Measure> Best(const std::vector<Method>& methods, const std::string& from,
                          const std::string& to, int rounds) {
    std::vector<Measure> best(methods.size(), {1e30, 0});
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t m = 0; m < methods.size(); ++m) {
            const Measure measure = RunChild(methods[m], from, to);
            best[m].seconds = std::min(best[m].seconds, measure.seconds);
            best[m].peakKiB = std::max(best[m].peakKiB, measure.peakKiB);
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<Method> methods = {
        {"bare 512-byte loop", BareLoop},
        {"CopyUpdateFile", UpdateCopy},
        {"cp", SystemCopy},
    };
    if (argc == 5 && std::string(argv[1]) == "--child") {
        for (const Method& method : methods) {
            if (method.name == std::string(argv[2])) return method.copy(argv[3], argv[4]);
        }
        return 2;
    }

    const std::size_t mebibytes = argc > 1 ? std::stoul(argv[1]) : 256;
    const std::string base = argc > 2 ? argv[2] : "/dev/shm";
    std::string folder = base + "/quintrel-bench-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string from = folder + "/source.bin";
    const std::string to = folder + "/dest.bin";

    WriteSource(from, mebibytes);
    const std::vector<Measure> large = Best(methods, from, to, 5);
    // The same copies of a file one sixteenth the size: peak memory must not follow the size.
    WriteSource(from, std::max<std::size_t>(mebibytes / 16, 1));
    const std::vector<Measure> small = Best(methods, from, to, 1);
    std::filesystem::remove_all(folder);

    std::printf("Copy of a %zu MiB file in %s (best of 5 runs each)\n", mebibytes, base.c_str());
    std::printf("%-20s %9s %10s %12s %14s %14s\n", "method", "seconds", "MiB/s", "vs bare loop",
                "peak KiB", "peak KiB 1/16");
    for (std::size_t m = 0; m < methods.size(); ++m) {
        std::printf("%-20s %9.3f %10.1f %11.2fx %14ld %14ld\n", methods[m].name, large[m].seconds,
                    static_cast<double>(mebibytes) / large[m].seconds,
                    large[m].seconds / large[0].seconds, large[m].peakKiB, small[m].peakKiB);
    }
    std::printf("goal: CopyUpdateFile within 1.15x of the bare loop: %.2fx\n",
                large[1].seconds / large[0].seconds);
    return 0;
}
