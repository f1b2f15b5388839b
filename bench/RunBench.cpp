// Times the whole copy run (the copy dialog on the headless platform: the manifest, then 99 listed
// files of 1 MiB, each read back after it is written), and the run without its read-back, each in
// a child process of its own, and prints median times with their spread and the ratios.
// Usage: run_bench                     onto tmpfs (/dev/shm), against a bare 512-byte read/write
//                                      loop over the same files and against cp -r
//        run_bench <stick folder>      onto a stick (bench/paced-sticks.sh makes one), against
//                                      cp -r with `sync -f` on the stick, and with the stick's
//                                      files dropped from the cache and compared (`cmp`) after,
//                                      and against cp -r alone; the stick is emptied and synced
//                                      before every run
// Each method runs five times (QUINTREL_BENCH_ROUNDS to change it), the methods taking turns.
// Where STICK_WRITE_RATE (bytes per second) is set, the run's rate is told as a share of it.
// Where QUINTREL_BENCH_SERVER_PID names a file system server (bench/exfat-stick.sh sets it), its
// CPU time during each method is told too.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchChild.h"
#include "BenchRounds.h"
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

// The stick's own file system written out, nothing else of the machine's.
int SystemCopyAndSync(const std::string& from, const std::string& to) {
    ::execlp("sh", "sh", "-c", "cp -r \"$0/PROG/.\" \"$1\" && sync -f \"$1\"", from.c_str(),
             to.c_str(), static_cast<char*>(nullptr));
    return 127;
}

// What the run's read-back stands for: the data out to the stick, the stick's files dropped from
// the cache (dd's nocache with no count drops a whole file's pages), every file compared with its
// source.
int SystemCopySyncAndCompare(const std::string& from, const std::string& to) {
    ::execlp("sh", "sh", "-c",
             "cp -r \"$0/PROG/.\" \"$1\" && sync -f \"$1\" && "
             "for f in \"$1\"/*; do dd if=\"$f\" iflag=nocache count=0 status=none || exit 1; "
             "done && "
             "for f in \"$0\"/PROG/*; do cmp -s \"$f\" \"$1/${f##*/}\" || exit 1; done",
             from.c_str(), to.c_str(), static_cast<char*>(nullptr));
    return 127;
}

// One line of the table: the method's median time and spread, its rate, its CPU time per GB
// written, its peak memory and its ratio against `baseline`.
void PrintRow(const char* name, const Runs& runs, const Runs& baseline, double mebibytes) {
    std::printf("%-22s %-26s %8.2f %10.2f %9ld %8.3fx\n", name, TimeAndSpread(runs).c_str(),
                mebibytes / runs.median.seconds,
                runs.median.cpuSeconds / (mebibytes * (1 << 20) / 1e9), runs.median.peakKiB,
                runs.median.seconds / baseline.median.seconds);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<Method> methods = {
        {"bare 512-byte loop", BareLoopRun},
        {"copy run", CopyRun},
        {"cp -r", SystemCopy},
        {"cp -r + sync -f", SystemCopyAndSync},
        {"run, no read-back", UnreadRun},
        {"cp+sync+drop+cmp", SystemCopySyncAndCompare},
    };
    if (const int status = RunIfChild(methods, argc, argv); status >= 0) return status;

    const bool onStick = argc == 2;
    const int rounds = BenchRounds(5);
    std::string work = "/dev/shm/quintrel-run-bench-XXXXXX";
    if (::mkdtemp(work.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string app = work + "/app";
    const std::string drive = onStick ? argv[1] : work + "/drive";
    std::filesystem::create_directories(drive);
    WritePackage(app, kListedFiles, kFileMiB);

    // Each pair: the program's way, then the baseline it is held against; on a stick also cp -r
    // alone, which leaves its data in memory.
    const std::vector<Method> measured =
        onStick ? std::vector<Method>{methods[1], methods[5], methods[4], methods[3], methods[2]}
                : std::vector<Method>{methods[1], methods[2], methods[4], methods[0]};
    const auto emptyDrive = [&] {
        EmptyFolder(drive);
        if (onStick) SyncFileSystem(drive);
    };
    const std::vector<Runs> runs = Alternate(measured, app, drive, rounds, emptyDrive);
    EmptyFolder(drive);
    std::filesystem::remove_all(work);

    const double mebibytes = kListedFiles * kFileMiB;
    std::printf(
        "Whole copy run: manifest and %d listed files of %zu MiB from tmpfs to %s\n"
        "(medians of %d alternating runs; fastest to slowest in brackets)\n",
        kListedFiles, kFileMiB, onStick ? drive.c_str() : "tmpfs", rounds);
    std::printf("%-22s %-26s %8s %10s %9s %9s\n", "method", "time", "MiB/s", "CPU s/GB", "peak KiB",
                "ratio");
    for (std::size_t m = 0; m < measured.size(); ++m) {
        PrintRow(measured[m].name, runs[m], runs[std::min(m - m % 2 + 1, measured.size() - 1)],
                 mebibytes);
    }
    const double cpuPerGB = runs[0].median.cpuSeconds / (mebibytes * (1 << 20) / 1e9);
    if (onStick) {
        std::printf("goal: copy run within 1.02x of cp -r + sync -f + dropping + cmp: %.3fx\n",
                    runs[0].median.seconds / runs[1].median.seconds);
        std::printf("goal: run without read-back within 1.02x of cp -r + sync -f: %.3fx\n",
                    runs[2].median.seconds / runs[3].median.seconds);
        // cp -r alone leaves its data in memory: only an unpaced stick makes that a yardstick.
        if (std::getenv("STICK_WRITE_RATE") == nullptr) {
            std::printf("copy run against cp -r alone (goal 2x on an unpaced exFAT stick): %.3fx\n",
                        runs[0].median.seconds / runs[4].median.seconds);
        }
        if (std::getenv("QUINTREL_BENCH_SERVER_PID") != nullptr) {
            // Every request waits on the file system's server: its work and the run's own add up.
            std::printf(
                "CPU time of the file system's server: copy run %.2f s, run without read-back "
                "%.2f s, cp -r %.2f s; copy run against cp -r: %.2fx (the run's own CPU time: "
                "%.2fx)\n",
                runs[0].median.serverCpuSeconds, runs[2].median.serverCpuSeconds,
                runs[4].median.serverCpuSeconds,
                runs[0].median.serverCpuSeconds / runs[4].median.serverCpuSeconds,
                runs[0].median.cpuSeconds / runs[4].median.cpuSeconds);
        }
        std::printf(
            "goal: run without read-back at 98 %% of the write rate cp -r + sync -f reach on "
            "this stick: %.1f %%\n",
            100.0 * runs[3].median.seconds / runs[2].median.seconds);
        if (const char* rate = std::getenv("STICK_WRITE_RATE")) {
            const double bytes = mebibytes * (1 << 20);
            std::printf(
                "run without read-back at %.1f %% of the stick's nominal write rate "
                "(cp -r + sync -f: %.1f %%)\n",
                100.0 * bytes / runs[2].median.seconds / std::atof(rate),
                100.0 * bytes / runs[3].median.seconds / std::atof(rate));
        }
    } else {
        std::printf("run without read-back against the bare loop: %.3fx\n",
                    runs[2].median.seconds / runs[3].median.seconds);
        std::printf("goal: run without read-back within 1.15x of cp -r: %.3fx\n",
                    runs[2].median.seconds / runs[1].median.seconds);
    }
    std::printf("goal: CPU time of the copy run per GB written at most 4 s: %.2f s\n", cpuPerGB);
    return 0;
}
