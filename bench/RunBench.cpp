// Times the whole copy run (the copy dialog on the headless platform: the manifest, then 99 listed
// files of 1 MiB, each read back after it is written), and the run without its read-back, against
// a bare 512-byte read/write loop over the same files and against cp -r, each in a child process
// of its own, and prints the ratios.
// Usage: run_bench                      destination on tmpfs (/dev/shm), best of 3
//        run_bench <folder> <bytes/s>   destination on a medium throttled to that write rate: one
//                                       run each; cp -r followed by sync, and by sync, dropping
//                                       the caches and cmp of every file; the rate as a bound

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchChild.h"
#include "CopyRun.h"

namespace {

constexpr int kListedFiles = 99;
constexpr std::size_t kFileMiB = 1;

// `from` is the application folder (holding PROG), `to` the drive's folder.
int BareLoopRun(const std::string& from, const std::string& to) {
    for (const auto& entry : std::filesystem::directory_iterator(from + "/PROG")) {
        const std::string name = entry.path().filename().string();
        if (BareLoopCopy(entry.path().string(), to + "/" + name) != 0) return 1;
    }
    return 0;
}

int UnreadRun(const std::string& from, const std::string& to) {
    ::execl(UNREAD_RUN, UNREAD_RUN, from.c_str(), to.c_str(), static_cast<char*>(nullptr));
    return 127;
}

int SystemCopy(const std::string& from, const std::string& to) {
    ::execlp("cp", "cp", "-r", (from + "/PROG/.").c_str(), to.c_str(), static_cast<char*>(nullptr));
    return 127;
}

int SystemCopyAndSync(const std::string& from, const std::string& to) {
    ::execlp("sh", "sh", "-c", "cp -r \"$0/PROG/.\" \"$1\" && sync", from.c_str(), to.c_str(),
             static_cast<char*>(nullptr));
    return 127;
}

// What the run's read-back stands for: the data out to the medium, the caches dropped, every file
// compared with its source.
int SystemCopySyncAndCompare(const std::string& from, const std::string& to) {
    ::execlp("sh", "sh", "-c",
             "cp -r \"$0/PROG/.\" \"$1\" && sync && echo 3 > /proc/sys/vm/drop_caches && "
             "for f in \"$0\"/PROG/*; do cmp -s \"$f\" \"$1/${f##*/}\" || exit 1; done",
             from.c_str(), to.c_str(), static_cast<char*>(nullptr));
    return 127;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<Method> methods = {
        {"bare 512-byte loop", BareLoopRun},
        {"copy run", CopyRun},
        {"cp -r", SystemCopy},
        {"cp -r + sync", SystemCopyAndSync},
        {"run, no read-back", UnreadRun},
        {"cp+sync+drop+cmp", SystemCopySyncAndCompare},
    };
    if (const int status = RunIfChild(methods, argc, argv); status >= 0) return status;

    const bool throttled = argc == 3;
    std::string work = "/dev/shm/quintrel-run-bench-XXXXXX";
    if (::mkdtemp(work.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string app = work + "/app";
    const std::string drive = throttled ? argv[1] : work + "/drive";
    std::filesystem::create_directories(drive);
    WritePackage(app, kListedFiles, kFileMiB);

    // On the throttled medium every method ends with its data on the medium. The measured
    // methods, in this order: bare loop, copy run, baseline, run without read-back, and on the
    // throttled medium the baseline that reads back.
    const std::vector<Method> measured =
        throttled ? std::vector<Method>{methods[0], methods[1], methods[3], methods[4], methods[5]}
                  : std::vector<Method>{methods[0], methods[1], methods[2], methods[4]};
    const auto emptyDrive = [&] {
        EmptyFolder(drive);
        if (throttled) ::sync();
    };
    const std::vector<Measure> best = Best(measured, app, drive, throttled ? 1 : 3, emptyDrive);
    EmptyFolder(drive);
    std::filesystem::remove_all(work);

    const double mebibytes = kListedFiles * kFileMiB;
    std::printf("Whole copy run: manifest and %d listed files of %zu MiB from tmpfs to %s (%s)\n",
                kListedFiles, kFileMiB, throttled ? drive.c_str() : "tmpfs",
                throttled ? "one run each" : "best of 3 runs each");
    std::printf("%-20s %9s %10s %13s %13s %10s\n", "method", "seconds", "MiB/s", "vs bare loop",
                throttled ? "vs cp+sync" : "vs cp -r", "peak KiB");
    for (std::size_t m = 0; m < measured.size(); ++m) {
        std::printf("%-20s %9.3f %10.2f %12.2fx %12.2fx %10ld\n", measured[m].name, best[m].seconds,
                    mebibytes / best[m].seconds, best[m].seconds / best[0].seconds,
                    best[m].seconds / best[2].seconds, best[m].peakKiB);
    }
    std::printf("goal: run without read-back within 1.15x of the bare loop: %.2fx\n",
                best[3].seconds / best[0].seconds);
    if (throttled) {
        const double rate = std::stod(argv[2]) / (1024.0 * 1024.0);
        std::printf("goal: run within 1.05x of cp -r + sync + drop caches + cmp: %.2fx\n",
                    best[1].seconds / best[4].seconds);
        std::printf("goal: run without read-back within 1.05x of cp -r + sync: %.2fx\n",
                    best[3].seconds / best[2].seconds);
        std::printf(
            "goal: run without read-back at 95 %% of the throttle rate (%.2f MiB/s) or better: "
            "%.0f %%\n",
            rate, 100.0 * mebibytes / best[3].seconds / rate);
    }
    return 0;
}
