#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// Programs that tests run: system tools (mkfs, fsck, mtools, FUSE servers) found by name, run to
// their end with their output caught, or started in the background with their output dropped.

// The full path of an installed program, from the search path or the system folders, where
// root's tools live; empty when it is not installed.
inline std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(std::string(path != nullptr ? path : "") +
                               ":/usr/local/sbin:/usr/sbin:/sbin:/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

struct CommandResult {
    int status = -1;     // the exit code; -1 when it could not start or was killed
    std::string output;  // what it wrote on stdout, and on stderr when asked for
    bool Ok() const { return status == 0; }
};

namespace command_detail {

inline pid_t Spawn(const std::vector<std::string>& argv, int out, int err) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out >= 0) {
        posix_spawn_file_actions_adddup2(&actions, out, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    if (err >= 0) {
        posix_spawn_file_actions_adddup2(&actions, err, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

}  // namespace command_detail

// Runs argv (argv[0] a full path) to its end. Its stderr goes with its stdout into the output
// when withErrors, else nowhere (mcopy's data must not mix with its complaints).
inline CommandResult RunCommand(const std::vector<std::string>& argv, bool withErrors = true) {
    CommandResult result;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return result;
    const pid_t pid = command_detail::Spawn(argv, pipe[1], withErrors ? pipe[1] : -1);
    ::close(pipe[1]);
    char buffer[65536];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe[0]);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    return result;
}

// Starts argv (argv[0] a full path) in the background with no input and its output dropped.
inline pid_t StartQuietly(const std::vector<std::string>& argv) {
    return command_detail::Spawn(argv, -1, -1);
}

// Waits up to `limit` for a started program to end; true once it has ended (and is reaped).
inline bool WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
        if (done == pid || (done < 0 && errno == ECHILD)) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The state of a process, or of its thread `thread`, as the kernel tells it: 'R', 'S', 'D' (in a
// call that no signal interrupts, SIGKILL included), 'T' (stopped), 'Z' (ended, not reaped) ...;
// 0 when there is no such process.
inline char ProcessState(pid_t pid, pid_t thread = 0) {
    const std::string process = "/proc/" + std::to_string(pid);
    std::ifstream stat(thread > 0 ? process + "/task/" + std::to_string(thread) + "/stat"
                                  : process + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t name = text.rfind(')');  // the command's name may hold blanks and brackets
    return name == std::string::npos || name + 2 >= text.size() ? '\0' : text[name + 2];
}
