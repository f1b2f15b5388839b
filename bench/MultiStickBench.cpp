// Times `quintrel copy` writing a package of 99 MiB onto 1, 4 and 8 paced sticks at once (each
// stick on a channel of its own, reads paced too), and prints the median times with their spread
// and the ratios against one stick alone. Each count runs five times (QUINTREL_BENCH_ROUNDS to
// change it), the counts taking turns; the sticks are emptied and synced before every run.
// Usage: multi_stick_bench <quintrel program> <stick folder> x8

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchChild.h"
#include "BenchRounds.h"

namespace {

constexpr int kListedFiles = 99;
constexpr std::size_t kStickCounts[] = {1, 4, 8};

// Seconds that `quintrel copy` takes onto these sticks, its output thrown away; exits on failure.
double TimeCopy(const std::string& program, const std::string& package,
                const std::vector<std::string>& sticks) {
    for (const std::string& stick : sticks) {
        EmptyFolder(stick);
        SyncFileSystem(stick);
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<const char*> argv = {program.c_str(), "copy", "--any-folder", "--package",
                                         package.c_str()};
        for (const std::string& stick : sticks) argv.push_back(stick.c_str());
        argv.push_back(nullptr);
        if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(126);
        ::execv(argv[0], const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "quintrel copy failed\n");
        std::exit(1);
    }
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 10) {
        std::fprintf(stderr, "usage: %s <quintrel> <stick> x8\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const std::vector<std::string> sticks(argv + 2, argv + 10);
    const int rounds = BenchRounds(5);
    char pattern[] = "/dev/shm/quintrel-multi-XXXXXX";
    const std::string package = ::mkdtemp(pattern);
    WritePackage(package, kListedFiles, 1);

    std::vector<std::vector<double>> seconds(std::size(kStickCounts));
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t c = 0; c < std::size(kStickCounts); ++c) {
            const std::vector<std::string> used(sticks.begin(), sticks.begin() + kStickCounts[c]);
            seconds[c].push_back(TimeCopy(program, package, used));
        }
    }
    std::filesystem::remove_all(package);

    std::printf(
        "`quintrel copy` of a package of %d files of 1 MiB onto paced sticks at once\n"
        "(medians of %d alternating runs; fastest to slowest in brackets)\n",
        kListedFiles, rounds);
    const double alone = Median(seconds[0]);
    for (std::size_t c = 0; c < std::size(kStickCounts); ++c) {
        const auto [fastest, slowest] = std::minmax_element(seconds[c].begin(), seconds[c].end());
        std::printf("  %zu stick(s)  %6.2f s (%.2f to %.2f)  %.3fx one alone\n", kStickCounts[c],
                    Median(seconds[c]), *fastest, *slowest, Median(seconds[c]) / alone);
    }
    return 0;
}
