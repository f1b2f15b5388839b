#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A real program run as a child process for one test: its standard output read line by line, a
// signal sent to it, its exit status. A program still running at the end is killed.
class RunningProgram {
public:
    // `environment` entries ("NAME=value") are added to this process's environment.
    RunningProgram(const std::vector<std::string>& argv,
                   const std::vector<std::string>& environment = {}) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            // Dies with the test program, also when a hang guard's alarm ends it: a program left
            // hung in a call would keep the test's output open, and whatever reads it waiting.
            const pid_t parent = ::getppid();
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(127);
            ::dup2(pipeFds[1], STDOUT_FILENO);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            for (const std::string& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
            std::vector<char*> args;
            for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        output_ = pipeFds[0];
    }
    ~RunningProgram() {
        if (!status_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        ::close(output_);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The next line of output (without its line feed); nullopt at the end of the output or when
    // none comes within the timeout.
    std::optional<std::string> NextLine(
        std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            const auto end = pending_.find('\n');
            if (end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                lines_.push_back(line);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd poller{output_, POLLIN, 0};
            if (::poll(&poller, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t count = ::read(output_, buffer, sizeof buffer);
            if (count <= 0) return std::nullopt;
            pending_.append(buffer, static_cast<std::size_t>(count));
        }
    }
    // Reads lines until one contains `text`; false when the output ends or times out first.
    bool WaitForLine(const std::string& text) {
        while (const auto line = NextLine())
            if (line->find(text) != std::string::npos) return true;
        return false;
    }
    void Signal(int signal) { ::kill(pid_, signal); }
    pid_t Pid() const { return pid_; }
    // Reads the rest of the output and returns the exit status (-1 when it did not exit).
    int Wait() {
        while (!status_ && NextLine()) {
        }
        if (!status_) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return *status_;
    }
    // As Wait, but for `limit` at most: nullopt when the program has not ended by then.
    std::optional<int> WaitUpTo(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!status_) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            if (NextLine(left)) continue;
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            } else {
                ::usleep(10'000);
            }
        }
        return status_;
    }
    // Every line read so far.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
    std::vector<std::string> lines_;
    std::optional<int> status_;
};
