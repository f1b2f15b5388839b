// Times `quintrel copy` writing four sticks at once against one stick alone and against the same
// four copies one after another, and prints the ratios.
// Usage: multi_stick_bench <quintrel program> <stick folder> x4

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchChild.h"

namespace {

constexpr int kListedFiles = 20;

// Seconds that `quintrel copy` takes onto these sticks, its output thrown away; exits on failure.
double TimeCopy(const std::string& program, const std::string& package,
                const std::vector<std::string>& sticks) {
    for (const std::string& stick : sticks) EmptyFolder(stick);
    ::sync();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<const char*> argv = {program.c_str(), "copy", "--any-folder", "--package",
                                         package.c_str()};
        for (const std::string& stick : sticks) argv.push_back(stick.c_str());
        argv.push_back(nullptr);
        std::freopen("/dev/null", "w", stdout);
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
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <quintrel> <stick> <stick> <stick> <stick>\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const std::vector<std::string> sticks(argv + 2, argv + 6);
    char pattern[] = "/tmp/quintrel-multi-XXXXXX";
    const std::string package = ::mkdtemp(pattern);
    WritePackage(package, kListedFiles, 1);

    const double alone = TimeCopy(program, package, {sticks[0]});
    const double together = TimeCopy(program, package, sticks);
    double oneAfterAnother = 0;
    for (const std::string& stick : sticks) oneAfterAnother += TimeCopy(program, package, {stick});
    std::filesystem::remove_all(package);

    std::printf("Four throttled sticks, package of %d files of 1 MiB:\n", kListedFiles);
    std::printf("  one stick alone                 %6.2f s\n", alone);
    std::printf("  four sticks at once             %6.2f s  %.2fx one alone (goal 1.10x)\n",
                together, together / alone);
    std::printf("  four copies one after another   %6.2f s  %.2fx four at once (about 4x)\n",
                oneAfterAnother, oneAfterAnother / together);
    return 0;
}
