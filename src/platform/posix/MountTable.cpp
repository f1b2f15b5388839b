#include "platform/posix/MountTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

// The unique mount id of statx, newer than the system headers of some distributions.
#ifndef STATX_MNT_ID_UNIQUE
#define STATX_MNT_ID_UNIQUE 0x00004000U
#endif

namespace platform::posix {

namespace {

// The fields of one line, as white space separates them. Plain string views rather than string
// streams: the window program reads the table too, and streams would bring the C++ locale into it.
class Fields {
public:
    explicit Fields(std::string_view line) : rest_(line) {}

    // The next field; empty after the last.
    std::string_view Next() {
        constexpr std::string_view kSpace = " \t\r\v\f";
        const std::size_t start = rest_.find_first_not_of(kSpace);
        if (start == std::string_view::npos) return rest_ = {};
        rest_.remove_prefix(start);
        const std::size_t end = std::min(rest_.find_first_of(kSpace), rest_.size());
        const std::string_view field = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return field;
    }

private:
    std::string_view rest_;
};

}  // namespace

// Read with the system calls: a file stream would bring the C++ locale into the window program.
std::string MountTableText() {
    const int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            text.clear();
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

bool IsServedByProcess(std::string_view type) {
    return type == "fuse" || type == "fuseblk" || type.starts_with("fuse.");
}

// A line: id parent major:minor root mount-point options [optional fields...] - type source
// super-options.
std::optional<MountEntry> FindMount(std::string_view mountInfo, unsigned major, unsigned minor) {
    const std::string wanted = std::to_string(major) + ":" + std::to_string(minor);
    std::optional<MountEntry> found;
    while (!mountInfo.empty()) {
        const std::size_t end = std::min(mountInfo.find('\n'), mountInfo.size());
        Fields fields(mountInfo.substr(0, end));
        mountInfo.remove_prefix(std::min(end + 1, mountInfo.size()));
        fields.Next();  // id
        fields.Next();  // parent
        if (fields.Next() != wanted) continue;
        std::string_view field;
        do {
            field = fields.Next();
        } while (!field.empty() && field != "-");
        const std::string_view type = fields.Next();
        const std::string_view source = fields.Next();
        if (field == "-" && !source.empty())
            found = MountEntry{std::string(type), std::string(source)};
    }
    return found;
}

std::uint64_t UniqueMountId(int fd) {
    struct statx info {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_MNT_ID_UNIQUE, &info) != 0 ||
        (info.stx_mask & STATX_MNT_ID_UNIQUE) == 0) {
        return 0;
    }
    return info.stx_mnt_id;
}

}  // namespace platform::posix
