#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/Command.h"

// Whether a FUSE file system is mounted right on `folder`, as /proc/self/mountinfo says (its mount
// point field escapes blanks, tabs, newlines and backslashes as octal). The folder is not looked
// at: on a mount whose server died, every look fails.
inline bool FuseMountedAt(const std::filesystem::path& folder) {
    std::ifstream table("/proc/self/mountinfo");
    const std::string wanted = std::filesystem::absolute(folder).lexically_normal().string();
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, root, point, field;
        fields >> id >> parent >> device >> root >> point;
        while (fields >> field && field != "-") {
        }
        std::string type;
        fields >> type;
        std::string unescaped;
        for (std::size_t i = 0; i < point.size(); ++i) {
            if (point[i] == '\\' && i + 3 < point.size()) {
                unescaped += static_cast<char>(std::stoi(point.substr(i + 1, 3), nullptr, 8));
                i += 3;
            } else {
                unescaped += point[i];
            }
        }
        if (unescaped == wanted && type.starts_with("fuse")) return true;
    }
    return false;
}

// Why FUSE file systems cannot be mounted here; empty when they can.
inline std::string FuseUnavailableReason() {
    if (::geteuid() != 0) return "mounting FUSE file systems needs root";
    const int fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fd < 0) return std::string("cannot open /dev/fuse: ") + std::strerror(errno);
    ::close(fd);
    return {};
}

// A FUSE server that the test starts in the foreground (so that it is the test's child), mounted
// on a folder. Unmount() leaves the medium complete: it waits until the server has ended. Nothing
// stays mounted after the object, whatever happened.
class FuseProcess {
public:
    FuseProcess() = default;
    ~FuseProcess() { Unmount(); }
    FuseProcess(const FuseProcess&) = delete;
    FuseProcess& operator=(const FuseProcess&) = delete;

    // Starts argv and waits until its file system is mounted on `folder`. On failure nothing is
    // left running, and Error() says what went wrong.
    bool Start(const std::vector<std::string>& argv, const std::filesystem::path& folder) {
        folder_ = std::filesystem::canonical(folder);  // as the mount table names it
        pid_ = StartQuietly(argv);
        if (pid_ < 0) {
            error_ = "cannot start " + argv[0];
            return false;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!FuseMountedAt(folder_)) {
            if (WaitForExit(pid_, std::chrono::milliseconds(0))) {
                pid_ = -1;
                error_ = argv[0] + " ended without mounting " + folder_.string();
                return false;
            }
            if (std::chrono::steady_clock::now() >= until) {
                Pull();
                error_ = argv[0] + " did not mount " + folder_.string() + " within 10 s";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    bool Running() const { return pid_ > 0; }
    const std::string& Error() const { return error_; }

    // The server stops answering, as a medium that hangs: it is stopped (SIGSTOP), every thread of
    // it, so that a call on the mount that it was serving, or that comes, waits in the kernel
    // where no signal reaches the caller, SIGKILL included, until Thaw.
    void Freeze() {
        if (pid_ < 0 || ::kill(pid_, SIGSTOP) != 0) return;
        frozen_ = true;
        const std::filesystem::path threads = "/proc/" + std::to_string(pid_) + "/task";
        for (bool running = true; running;) {
            running = false;
            std::error_code error;
            for (const auto& thread : std::filesystem::directory_iterator(threads, error))
                running = running ||
                          ProcessState(pid_, std::stoi(thread.path().filename().string())) != 'T';
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The server answers again.
    void Thaw() {
        if (frozen_ && pid_ > 0) ::kill(pid_, SIGCONT);
        frozen_ = false;
    }

    // Unmounts and waits for the server to write out what it holds and end. False when it could
    // not be unmounted (a file held open, say) within a few seconds: then it is pulled.
    bool Unmount() {
        if (pid_ < 0) return true;
        Thaw();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::umount2(folder_.c_str(), 0) != 0 && errno == EBUSY &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (FuseMountedAt(folder_) || !WaitForExit(pid_, std::chrono::seconds(10))) {
            Pull();
            return false;
        }
        pid_ = -1;
        return true;
    }

    // The medium is gone at once: the server is killed without writing out what it holds, the
    // mount detached; files open on it fail from then on.
    void Pull() {
        if (pid_ < 0) return;
        ::kill(pid_, SIGKILL);
        WaitForExit(pid_, std::chrono::seconds(10));
        pid_ = -1;
        frozen_ = false;
        while (FuseMountedAt(folder_) && ::umount2(folder_.c_str(), MNT_DETACH) == 0) {
        }
    }

private:
    pid_t pid_ = -1;
    bool frozen_ = false;
    std::filesystem::path folder_;
    std::string error_;
};
