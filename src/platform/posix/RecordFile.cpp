// The record file on POSIX systems: appended to through O_APPEND under an exclusive flock, a
// whole line in one go or taken back, and opened through no link, as the settings file is.

#include "platform/RecordFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/posix/UserFolders.h"

namespace platform {

namespace {

// A program appends one line and lets go; one that holds the lock this long is not waited for.
constexpr int kLockTries = 500;
constexpr useconds_t kLockPause = 10'000;

std::string SystemWord(int error) {
    return std::strerror(error);
}

// The folder itself, not a link, owned by the user and writable by nobody else.
std::optional<std::string> ForeignFolder(const std::filesystem::path& folder) {
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0)
        return "its folder " + folder.string() + " cannot be made: " + SystemWord(errno);
    if (S_ISLNK(status.st_mode)) return "its folder " + folder.string() + " is a link";
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
        (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return "its folder " + folder.string() + " is not the user's own";
    return std::nullopt;
}

// An open record file, locked, closed (and so unlocked) when it goes; or why it is not.
class LockedRecord {
public:
    LockedRecord(const std::string& path, int flags, int lock) {
        fd_ = ::open(path.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error_ = errno;
            problem_ = errno == ELOOP ? "it is a link" : SystemWord(errno);
            return;
        }
        struct stat status {};
        if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
            problem_ = "it is not a regular file";
        } else if (status.st_uid != ::geteuid()) {
            problem_ = "it belongs to another user";
        } else if (!Lock(lock)) {
            problem_ = "another program keeps it locked";
        }
        if (problem_) Close();
    }
    ~LockedRecord() {
        if (fd_ >= 0) ::close(fd_);
    }
    LockedRecord(const LockedRecord&) = delete;
    LockedRecord& operator=(const LockedRecord&) = delete;

    int Descriptor() const { return fd_; }
    int OpenError() const { return error_; }
    const std::optional<std::string>& Problem() const { return problem_; }
    // Ends the lock with the file; false when the system reports a failed close.
    bool Close() {
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return closed;
    }

private:
    bool Lock(int operation) {
        for (int attempt = 0; attempt < kLockTries; ++attempt) {
            if (::flock(fd_, operation | LOCK_NB) == 0) return true;
            // A file system without locks goes without.
            if (errno != EWOULDBLOCK && errno != EINTR) return true;
            ::usleep(kLockPause);
        }
        return false;
    }

    int fd_ = -1;
    int error_ = 0;
    std::optional<std::string> problem_;
};

// Writes all of `text` at the file's end; on a failure the file is cut back to `before`, so that
// no part of a line is left.
std::optional<std::string> AppendWhole(int fd, const std::string& text) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return SystemWord(errno);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t put = ::write(fd, text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            const int error = put < 0 ? errno : ENOSPC;
            if (::ftruncate(fd, status.st_size) != 0)
                return SystemWord(error) + ", and part of the line is left in the file";
            return SystemWord(error);
        }
        written += static_cast<std::size_t>(put);
    }
    return std::nullopt;
}

std::string About(const std::string& path, const std::string& problem) {
    return "the record file " + path + ": " + problem;
}

}  // namespace

std::string DefaultRecordPath() {
    const std::string home = posix::UserBaseFolder("XDG_STATE_HOME", ".local/state");
    return home.empty() ? std::string() : home + "/quintrel/record.jsonl";
}

std::optional<std::string> AppendRecordLine(const std::string& path, std::string_view line,
                                            bool ownFolder) {
    if (!path.starts_with('/')) return About(path, "it is no absolute path");
    if (ownFolder) {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        // Whatever stands there once they are made is judged next.
        posix::MakePrivateFolders(folder);
        if (const auto foreign = ForeignFolder(folder)) return About(path, *foreign);
    }
    LockedRecord file(path, O_WRONLY | O_APPEND | O_CREAT, LOCK_EX);
    if (file.Problem()) return About(path, *file.Problem());
    const auto failed = AppendWhole(file.Descriptor(), std::string(line) + '\n');
    const bool closed = file.Close();
    if (failed) return About(path, *failed);
    if (!closed) return About(path, SystemWord(errno));
    return std::nullopt;
}

RecordTail ReadRecordTail(const std::string& path, std::size_t count) {
    LockedRecord file(path, O_RDONLY, LOCK_SH);
    if (file.OpenError() == ENOENT) return {};
    if (file.Problem()) return {{}, About(path, *file.Problem())};
    std::string text;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(file.Descriptor(), buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    if (got < 0) return {{}, About(path, SystemWord(errno))};
    return {LastLines(text, count), std::nullopt};
}

}  // namespace platform
