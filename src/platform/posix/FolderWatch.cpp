#include "platform/FolderWatch.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <map>

#include "platform/DriveMap.h"
#include "platform/posix/OpenLocated.h"

namespace platform {

namespace {

// Every change of an entry's bytes, attributes or name. A watched folder itself moved leaves its
// entries as they were: what they lead to is the run's own look.
constexpr std::uint32_t kChanges =
    IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;

}  // namespace

struct FolderWatch::Handle {
    int fd = -1;
    std::map<int, std::string> folders;  // by watch descriptor, the program path with a separator
};

FolderWatch::FolderWatch() : handle_(new Handle) {
    handle_->fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
}

FolderWatch::~FolderWatch() {
    if (handle_->fd >= 0) ::close(handle_->fd);
    delete handle_;
}

bool FolderWatch::Add(const std::string& folder) {
    const auto location = DriveMap::Instance().Locate(folder);
    if (handle_->fd < 0 || !location) return false;
    // The folder as the held drive's folder leads to it, watched through its own descriptor: a
    // path would be looked up again.
    const int opened = posix::OpenLocated(*location, O_PATH | O_DIRECTORY);
    if (opened < 0) return false;
    const std::string self = "/proc/self/fd/" + std::to_string(opened);
    const int watch = ::inotify_add_watch(handle_->fd, self.c_str(), kChanges);
    ::close(opened);
    if (watch < 0) return false;
    std::string named = folder;
    if (!named.ends_with('\\') && !named.ends_with('/')) named += '\\';
    handle_->folders[watch] = named;
    return true;
}

FolderWatch::Changes FolderWatch::Take() {
    Changes changes;
    if (handle_->fd < 0) return changes;
    alignas(inotify_event) std::array<char, 16384> buffer;
    for (;;) {
        const ssize_t n = ::read(handle_->fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if ((event->mask & IN_Q_OVERFLOW) != 0) {
                changes.all = true;
                continue;
            }
            const auto folder = handle_->folders.find(event->wd);
            if (folder == handle_->folders.end() || event->len == 0) continue;
            changes.paths.push_back(folder->second + event->name);
        }
    }
    return changes;
}

}  // namespace platform
