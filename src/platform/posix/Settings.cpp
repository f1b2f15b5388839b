// The settings file on POSIX systems: the reading and writing rules of the Windows profile
// functions for one integer key, on a plain-text file that is changed in place.

#include "platform/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/DriveMap.h"

namespace platform {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// One line of the file: where its text begins and ends (line end excluded) and where the next
// line begins.
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

std::optional<Line> LineAt(std::string_view text, std::size_t begin) {
    if (begin >= text.size()) return std::nullopt;
    const auto feed = text.find('\n', begin);
    const std::size_t next = feed == std::string_view::npos ? text.size() : feed + 1;
    std::size_t end = feed == std::string_view::npos ? text.size() : feed;
    if (end > begin && text[end - 1] == '\r') --end;
    return Line{begin, end, next};
}

// The section name of a header line "[name]", if the line is one.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trimmed(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trimmed(line.substr(1, close - 1));
}

// Where the key and its section stand in the text, as far as they exist.
struct KeyPlace {
    bool sectionFound = false;
    std::size_t sectionContentEnd = 0;      // after the section's last non-blank line
    std::optional<std::size_t> valueBegin;  // just after the key line's '='
    std::size_t valueEnd = 0;
};

KeyPlace FindKey(std::string_view text, std::string_view section, std::string_view key) {
    KeyPlace place;
    bool inSection = false;
    std::size_t begin = text.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
    for (auto line = LineAt(text, begin); line; line = LineAt(text, line->next)) {
        const std::string_view content = text.substr(line->begin, line->end - line->begin);
        if (const auto name = SectionName(content)) {
            if (place.sectionFound) break;  // only the first section of that name counts
            inSection = SameName(*name, section);
            place.sectionFound = inSection;
            if (inSection) place.sectionContentEnd = line->next;
            continue;
        }
        if (!inSection) continue;
        if (!Trimmed(content).empty()) place.sectionContentEnd = line->next;
        const auto equals = content.find('=');
        if (equals != std::string_view::npos && SameName(Trimmed(content.substr(0, equals)), key)) {
            place.valueBegin = line->begin + equals + 1;
            place.valueEnd = line->end;
            return place;
        }
    }
    return place;
}

// UTF-16 and other wide encodings hold zero bytes; such a file is neither read nor rewritten.
bool IsReadableText(std::string_view text) {
    return text.find('\0') == std::string_view::npos;
}

// Leading decimal digits after an optional sign, wrapping round as the profile functions do;
// 0 when there are none.
int LeadingNumber(std::string_view value) {
    value = Trimmed(value);
    bool negative = false;
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    std::uint32_t number = 0;
    for (char c : value) {
        if (c < '0' || c > '9') break;
        number = number * 10u + static_cast<std::uint32_t>(c - '0');
    }
    if (negative) number = 0u - number;
    return static_cast<int>(number);
}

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
        ::ftruncate(fd, static_cast<off_t>(before.size()));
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

std::string_view LineEndOf(std::string_view text) {
    const auto feed = text.find('\n');
    return feed != std::string_view::npos && feed > 0 && text[feed - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

int ReadProfileInt(const std::string& path, const std::string& section, const std::string& key,
                   int defaultValue) {
    const auto native = NativeOf(path);
    if (!native) return defaultValue;
    const SettingsFile file(*native, O_RDONLY);
    const auto text = file.IsOpen() ? ReadWhole(file.Descriptor()) : std::nullopt;
    if (!text || !IsReadableText(*text)) return defaultValue;
    const KeyPlace place = FindKey(*text, section, key);
    if (!place.valueBegin) return defaultValue;
    return LeadingNumber(
        std::string_view(*text).substr(*place.valueBegin, place.valueEnd - *place.valueBegin));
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
    if (!existing || !IsReadableText(*existing)) return false;
    const std::string& before = *existing;

    const std::string number = std::to_string(value);
    const std::string_view lineEnd = LineEndOf(before);
    const KeyPlace place = FindKey(before, section, key);
    std::string after = before;
    if (place.valueBegin) {
        after.replace(*place.valueBegin, place.valueEnd - *place.valueBegin, number);
    } else {
        const std::string keyLine = key + "=" + number + std::string(lineEnd);
        if (place.sectionFound) {
            const std::size_t at = place.sectionContentEnd;
            // A last line without a line end gets one before the new key line.
            const std::string prefix =
                at > 0 && after[at - 1] != '\n' ? std::string(lineEnd) : std::string();
            after.insert(at, prefix + keyLine);
        } else {
            if (!after.empty() && after.back() != '\n') after += lineEnd;
            after += "[" + section + "]" + std::string(lineEnd) + keyLine;
        }
    }
    if (after == before) return true;
    const bool written = WriteInPlace(file.Descriptor(), before, after);
    return file.Close() && written;
}

}  // namespace platform
