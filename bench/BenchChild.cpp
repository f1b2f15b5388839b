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

#include "support/ManifestBuilder.h"
#include "update/CopyUpdateFile.h"

int RunIfChild(const std::vector<Method>& methods, int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != "--child") return -1;
    for (const Method& method : methods) {
        if (method.name == std::string(argv[2])) return method.run(argv[3], argv[4]);
    }
    return 2;
}

namespace {

Measure RunChild(const Method& method, const std::string& from, const std::string& to) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl("/proc/self/exe", "bench", "--child", method.name, from.c_str(), to.c_str(),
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

}  // namespace

std::vector<Measure> Best(const std::vector<Method>& methods, const std::string& from,
                          const std::string& to, int rounds, const std::function<void()>& before) {
    std::vector<Measure> best(methods.size(), {1e30, 0});
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t m = 0; m < methods.size(); ++m) {
            before();
            const Measure measure = RunChild(methods[m], from, to);
            best[m].seconds = std::min(best[m].seconds, measure.seconds);
            best[m].peakKiB = std::max(best[m].peakKiB, measure.peakKiB);
        }
    }
    return best;
}

int BareLoopCopy(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) return 1;
    char block[update::COPY_BLOCK_SIZE];
    ssize_t count = 0;
    do {
        count = ::read(in, block, sizeof block);
        if (count < 0 || ::write(out, block, static_cast<std::size_t>(count)) != count) return 1;
    } while (count == static_cast<ssize_t>(sizeof block));
    const bool flushed = ::fsync(out) == 0;
    ::close(in);
    return ::close(out) == 0 && flushed ? 0 : 1;
}

void WritePatternFile(const std::string& path, std::size_t mebibytes) {
    std::vector<char> chunk(1 << 20);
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
