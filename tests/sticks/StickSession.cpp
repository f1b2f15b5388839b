// A stick for the end-to-end tests of the real programs, which run in scripts: an exFAT or FAT32
// image mounted through FUSE on a folder (see FuseStick) while the script lets a program copy onto
// it, then judged once the program has ended.
//
// usage: stick_session exfat|fat32 MIB FOLDER PACKAGE_FOLDER
//
// Prints "mounted" on its first line once FOLDER is the stick, or "skip: REASON" and exits with
// 77 where this machine cannot mount one. Then it waits for a signal: SIGUSR1 unmounts the stick,
// checks the image with fsck, reads back every name in its root folder and every file's bytes with
// code that did not write them, compares them with the files in PACKAGE_FOLDER and exits with 0
// when all match, 1 otherwise, printing what differs. SIGTERM, SIGINT or SIGHUP, or the end of the
// process that started it, unmount the stick and end with 2. Nothing stays mounted either way.

#include <signal.h>
#include <sys/prctl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/FuseStick.h"
#include "support/TempDir.h"

namespace {

volatile sig_atomic_t g_signal = 0;

void Note(int signal) {
    g_signal = signal;
}

void CatchSignals() {
    struct sigaction action {};
    action.sa_handler = &Note;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGUSR1, SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    // The script may stop reading our output before we end.
    ::signal(SIGPIPE, SIG_IGN);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

// Waits for one of the caught signals without missing one that came before the wait.
int WaitForSignal() {
    sigset_t caught, previous;
    sigemptyset(&caught);
    for (const int signal : {SIGUSR1, SIGTERM, SIGINT, SIGHUP}) sigaddset(&caught, signal);
    ::sigprocmask(SIG_BLOCK, &caught, &previous);
    while (g_signal == 0) ::sigsuspend(&previous);
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    return g_signal;
}

std::vector<std::string> PackageNames(const std::filesystem::path& package) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(package)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : " | ") + name;
    return joined;
}

// Where two contents first differ, for a message.
std::string Difference(const std::string& actual, const std::string& expected) {
    const auto [differs, unused] =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    return std::to_string(actual.size()) + " bytes read back for " +
           std::to_string(expected.size()) + ", first difference at offset " +
           std::to_string(differs - actual.begin());
}

// Unmounts the stick and compares what another implementation reads from the image with the
// package; prints each finding, returns whether all matched.
bool Check(FuseStick& stick, const std::filesystem::path& package) {
    if (!stick.Unmount()) {
        std::printf("FAIL: the stick was busy at unmount and had to be pulled\n");
        return false;
    }
    bool good = true;
    const FuseStick::Check fsck = stick.Fsck();
    if (fsck.clean) {
        std::printf("ok: fsck finds the image clean\n");
    } else {
        std::printf("FAIL: fsck finds faults:\n%s\n", fsck.output.c_str());
        good = false;
    }
    const std::vector<std::string> expected = PackageNames(package);
    std::optional<std::vector<std::string>> names = stick.Names();
    if (!names) {
        std::printf("FAIL: the root folder of the image cannot be read\n");
        return false;
    }
    std::sort(names->begin(), names->end());
    if (*names == expected) {
        std::printf("ok: the stick holds exactly the package's %zu names\n", names->size());
    } else {
        std::printf("FAIL: the stick holds\n  %s\nfor the package's\n  %s\n",
                    Joined(*names).c_str(), Joined(expected).c_str());
        good = false;
    }
    for (const std::string& name : expected) {
        const std::string bytes = TempDir::ReadFile(package / name);
        const std::optional<std::string> read = stick.ReadBack(name);
        if (!read) {
            std::printf("FAIL: %s cannot be read back\n", name.c_str());
            good = false;
        } else if (*read != bytes) {
            std::printf("FAIL: %s: %s\n", name.c_str(), Difference(*read, bytes).c_str());
            good = false;
        } else {
            std::printf("ok: %s read back, %zu bytes as in the package\n", name.c_str(),
                        bytes.size());
        }
    }
    return good;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string format = argc == 5 ? argv[1] : "";
    if (format != "exfat" && format != "fat32") {
        std::fprintf(stderr, "usage: stick_session exfat|fat32 MIB FOLDER PACKAGE_FOLDER\n");
        return 64;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    CatchSignals();
    const std::uint64_t bytes = std::strtoull(argv[2], nullptr, 10) << 20;
    FuseStick stick(argv[3],
                    format == "exfat" ? FuseStick::Format::ExFat : FuseStick::Format::Fat32, bytes);
    if (!stick.Mounted()) {
        std::printf("skip: %s\n", stick.Reason().c_str());
        return 77;
    }
    std::printf("mounted\n");
    if (WaitForSignal() != SIGUSR1) {
        std::printf("ended before the check: the stick is unmounted unchecked\n");
        return 2;
    }
    return Check(stick, argv[4]) ? 0 : 1;
}
