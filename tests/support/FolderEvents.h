#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// What happens to the names in one folder (not its subfolders), in order, as the kernel reports it:
// "create NAME", "delete NAME", "moved-from NAME", "moved-to NAME", "close-write NAME" (a file
// open for writing was closed), "close-read NAME" (a file open only for reading was closed).
class FolderEvents {
public:
    explicit FolderEvents(const std::filesystem::path& folder)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0 || ::inotify_add_watch(fd_, folder.c_str(),
                                           IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                               IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
            throw std::filesystem::filesystem_error(
                "cannot watch", folder, std::error_code(errno, std::generic_category()));
        }
    }
    ~FolderEvents() { ::close(fd_); }
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    // The events on named entries since the last call; those on the folder itself are left out.
    std::vector<std::string> Take() {
        std::vector<std::string> events;
        alignas(inotify_event) char buffer[1 << 16];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                at += sizeof(inotify_event) + event->len;
                if (event->len == 0 || event->name[0] == '\0') continue;
                events.push_back(Kind(event->mask) + " " + event->name);
            }
        }
        return events;
    }

private:
    static std::string Kind(std::uint32_t mask) {
        if (mask & IN_CREATE) return "create";
        if (mask & IN_DELETE) return "delete";
        if (mask & IN_MOVED_FROM) return "moved-from";
        if (mask & IN_MOVED_TO) return "moved-to";
        if (mask & IN_CLOSE_WRITE) return "close-write";
        return "close-read";
    }

    int fd_;
};
