// The settings file on POSIX systems: the reading and writing rules of the Windows profile
// functions for one integer key, on a plain-text file that is changed in place.

#include "platform/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/DriveMap.h"
#include "platform/posix/SettingsText.h"

namespace platform {

namespace {

// A settings file is a few lines; anything beyond this is not one and is neither read nor
// rewritten.
constexpr std::size_t kMaxSettingsSize = 1 << 20;

std::optional<std::string> NativeOf(const std::string& path) {
    auto native = DriveMap::Instance().NativePath(path);
    // Never a path relative to the working folder.
    if (!native || !native->starts_with('/')) return std::nullopt;
    return native;
}

// Takes a lock on the whole file, waiting a little while another program reads or writes it.
// False when the lock stays taken; a file system without locks goes without.
bool Lock(int fd, int operation) {
    constexpr int kTries = 200;
    constexpr useconds_t kPause = 10'000;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (::flock(fd, operation | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return true;
        ::usleep(kPause);
    }
    return false;
}

// An open settings file, locked; closed (and so unlocked) when it goes.
class SettingsFile {
public:
    // Opens without waiting (a FIFO or a device must not hold the program) and through no link
    // (which could lead a write to a file of someone else's choosing), and keeps the file only
    // when it is a regular file of at most kMaxSettingsSize bytes.
    SettingsFile(const std::string& native, int flags) {
        fd_ = ::open(native.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0) return;
        struct stat info {};
        const bool usable = ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) &&
                            static_cast<std::uintmax_t>(info.st_size) <= kMaxSettingsSize &&
                            Lock(fd_, (flags & O_ACCMODE) == O_RDONLY ? LOCK_SH : LOCK_EX);
        if (!usable) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~SettingsFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    // Ends the lock with the file; false when the system reports a failed close.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_ = -1;
};

// The whole file from its start; nullopt when it cannot be read or has grown too large.
std::optional<std::string> ReadWhole(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > kMaxSettingsSize) return std::nullopt;
    }
    if (got < 0) return std::nullopt;
    return text;
}

// Rewrites the file in place from the first changed byte, so that the file keeps its identity,
// owner and mode.
bool WriteInPlace(int fd, std::string_view before, std::string_view after) {
    // A longer file takes its room first: on a full disk the write then fails before any byte
    // has moved, instead of losing the end of the file.
    if (after.size() > before.size() &&
        ::posix_fallocate(fd, 0, static_cast<off_t>(after.size())) != 0) {
        // The room taken is given back where the system can; the write has failed either way.
        [[maybe_unused]] const int undone = ::ftruncate(fd, static_cast<off_t>(before.size()));
        return false;
    }
    const auto differs = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    std::size_t offset = static_cast<std::size_t>(differs.second - after.begin());
    bool written = true;
    while (written && offset < after.size()) {
        const ssize_t put =
            ::pwrite(fd, after.data() + offset, after.size() - offset, static_cast<off_t>(offset));
        written = put > 0;
        if (written) offset += static_cast<std::size_t>(put);
    }
    if (written && after.size() < before.size())
        written = ::ftruncate(fd, static_cast<off_t>(after.size())) == 0;
    return written;
}

}  // namespace

int ReadProfileInt(const std::string& path, const std::string& section, const std::string& key,
                   int defaultValue) {
    const auto native = NativeOf(path);
    if (!native) return defaultValue;
    const SettingsFile file(*native, O_RDONLY);
    const auto text = file.IsOpen() ? ReadWhole(file.Descriptor()) : std::nullopt;
    return text ? posix::ProfileIntIn(*text, section, key, defaultValue) : defaultValue;
}

bool WriteProfileInt(const std::string& path, const std::string& section, const std::string& key,
                     int value) {
    const auto native = NativeOf(path);
    if (!native) return false;
    // Read and rewritten under one lock, so that two programs ending at once write one after the
    // other. A file that exists but cannot be read is not overwritten blindly: opening it for
    // reading and writing fails.
    SettingsFile file(*native, O_RDWR | O_CREAT);
    const auto existing = file.IsOpen() ? ReadWhole(file.Descriptor()) : std::nullopt;
    const auto after =
        existing ? posix::WithProfileInt(*existing, section, key, value) : std::nullopt;
    if (!after) return false;
    const std::string& before = *existing;
    if (*after == before) return true;
    const bool written = WriteInPlace(file.Descriptor(), before, *after);
    return file.Close() && written;
}

}  // namespace platform
