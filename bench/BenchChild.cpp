/*
 * Measures each method by forking, executing the same binary again and collecting the child's
 * resource usage, then reduces the rounds to medians. Alternate drives RunChild, and the new
 * process comes back in through RunIfChild, so a benchmark's main has to call that with the same
 * method names before it reads its own arguments. Only an exit status returns from the child, and
 * a nonzero one ends the benchmark. The other functions prepare and clear the folders, or serve as
 * a baseline copy.
 */
#include "BenchChild.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/ManifestBuilder.h"
#include "update/CopyUpdateFile.h"

int RunIfChild(const std::vector<Method>& methods, int argc, char** argv) {
    // The five arguments mirror the execl call in RunChild: program, --child, method name, source,
    // destination. The count is tested first, so argv[1] exists when it is read.
    if (argc != 5 || std::string(argv[1]) != "--child") return -1;
    for (const Method& method : methods) {
        if (method.name == std::string(argv[2])) return method.run(argv[3], argv[4]);
    }
    // An unlisted name gives a nonzero status, which the parent treats as a failed run.
    return 2;
}

namespace {

// User and system time so far of the process that QUINTREL_BENCH_SERVER_PID names, 0 when none is.
double ServerCpuSeconds() {
    const char* pid = std::getenv("QUINTREL_BENCH_SERVER_PID");
    if (pid == nullptr || *pid == '\0') return 0;
    std::ifstream file(std::string("/proc/") + pid + "/stat");
    std::string line;
    std::getline(file, line);
    // The fields after the command's name, which is in brackets and may hold blanks: the state is
    // field 3, user and system time fields 14 and 15, in clock ticks.
    const std::size_t name = line.rfind(')');
    // A stat file that could not be read leaves the line empty, so this also covers a server that
    // has gone.
    if (name == std::string::npos) return 0;
    std::istringstream fields(line.substr(name + 1));
    std::string field;
    double ticks = 0;
    // The text after the bracket starts at field 3, hence the counter's first value.
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) ticks += std::stod(field);
    }
    // Ticks become seconds: 250 ticks at 100 per second give 2.5.
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

Measure RunChild(const Method& method, const std::string& from, const std::string& to) {
    const double serverBefore = ServerCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    // A successful execl never returns. After a failed one, _exit leaves alone the stdio buffers
    // inherited from the parent, which exit would print a second time.
    if (child == 0) {
        ::execl("/proc/self/exe", "bench", "--child", method.name, from.c_str(), to.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    // wait4 reports this one child, whereas RUSAGE_CHILDREN would keep the highest peak of all
    // earlier children.
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", method.name);
        std::exit(1);
    }
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return {elapsed.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss,
            ServerCpuSeconds() - serverBefore};
}

}  // namespace

// Takes a copy, so sorting leaves the caller's order alone. There must be at least one value.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For 1, 2, 3, 10 the middle index is 2, giving (2 + 3) / 2 = 2.5.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<Runs> Alternate(const std::vector<Method>& methods, const std::string& from,
                            const std::string& to, int rounds,
                            const std::function<void()>& before) {
    std::vector<std::vector<Measure>> measures(methods.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t m = 0; m < methods.size(); ++m) {
            // Runs before RunChild starts its clock, so the preparation is not timed.
            before();
            measures[m].push_back(RunChild(methods[m], from, to));
        }
    }
    std::vector<Runs> runs;
    for (const std::vector<Measure>& method : measures) {
        std::vector<double> seconds, cpu, peak, serverCpu;
        for (const Measure& measure : method) {
            seconds.push_back(measure.seconds);
            cpu.push_back(measure.cpuSeconds);
            peak.push_back(static_cast<double>(measure.peakKiB));
            serverCpu.push_back(measure.serverCpuSeconds);
        }
        // Each figure's median is taken separately, so the four may come from different rounds.
        // Results keep the order of `methods`, which callers index by.
        runs.push_back(
            {{Median(seconds), Median(cpu), static_cast<long>(Median(peak)), Median(serverCpu)},
             *std::min_element(seconds.begin(), seconds.end()),
             *std::max_element(seconds.begin(), seconds.end())});
    }
    return runs;
}

std::string TimeAndSpread(const Runs& runs) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f s (%.2f to %.2f)", runs.median.seconds, runs.fastest,
                  runs.slowest);
    return text;
}

int BareLoopCopy(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) return 1;
    char block[update::COPY_BLOCK_SIZE];
    ssize_t count = 0;
    // A short read ends the loop. A file of exactly two blocks takes a third pass that reads and
    // writes 0 bytes.
    do {
        count = ::read(in, block, sizeof block);
        if (count < 0 || ::write(out, block, static_cast<std::size_t>(count)) != count) return 1;
    } while (count == static_cast<ssize_t>(sizeof block));
    // The result is kept rather than returned at once, so that both descriptors are still closed.
    const bool flushed = ::fsync(out) == 0;
    ::close(in);
    return ::close(out) == 0 && flushed ? 0 : 1;
}

void WritePatternFile(const std::string& path, std::size_t mebibytes) {
    std::vector<char> chunk(1 << 20);
    // The pattern repeats every 253 bytes, which does not divide 512, so neighbouring 512-byte
    // blocks differ.
    for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i * 31 % 253);
    FILE* file = std::fopen(path.c_str(), "wb");
    for (std::size_t i = 0; i < mebibytes; ++i) std::fwrite(chunk.data(), 1, chunk.size(), file);
    std::fclose(file);
}

void WritePackage(const std::string& app, int files, std::size_t mebibytes) {
    std::filesystem::create_directories(app + "/PROG");
    ManifestBuilder manifest;
    for (int i = 0; i < files; ++i) {
        const std::string name = "file" + std::to_string(i) + ".bin";
        // The terminating zero is added explicitly, so it counts towards the string's length.
        manifest.Name(2, name + '\0');
        WritePatternFile(app + "/PROG/" + name, mebibytes);
    }
    FILE* file = std::fopen((app + "/PROG/verup.inf").c_str(), "wb");
    std::fwrite(manifest.Bytes().data(), 1, manifest.Bytes().size(), file);
    std::fclose(file);
}

void EmptyFolder(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != "lost+found") std::filesystem::remove_all(entry.path());
    }
}

void SyncFileSystem(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // syncfs accepts any descriptor on the file system, so the folder opened read-only is enough.
    if (fd < 0 || ::syncfs(fd) != 0) {
        std::perror(folder.c_str());
        std::exit(1);
    }
    ::close(fd);
}
