#include "platform/posix/OpenBeneath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::posix {

namespace {

// The components of a relative path, without empty and `.` ones.
std::vector<std::string> Components(std::string_view path) {
    std::vector<std::string> components;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view component = path.substr(start, end - start);
        if (!component.empty() && component != ".") components.emplace_back(component);
        start = end + 1;
    }
    return components;
}

std::string Joined(const std::vector<std::string>& components) {
    std::string path;
    for (const std::string& component : components) path += (path.empty() ? "" : "/") + component;
    return path;
}

// With O_PATH and O_NOFOLLOW a link is opened itself rather than refused, as openat2 refuses it.
int RefuseLink(int fd) {
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISLNK(info.st_mode)) return fd;
    ::close(fd);
    errno = ELOOP;
    return -1;
}

}  // namespace

int OpenBeneathInKernel(int folder, std::string_view below, int flags, mode_t mode) {
    const std::string path = Joined(Components(below));
    if (path.empty()) {
        errno = EISDIR;
        return -1;
    }
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
    // The kernel refuses a mode without O_CREAT.
    how.mode = (flags & O_CREAT) != 0 ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    for (;;) {
        const long fd = ::syscall(SYS_openat2, folder, path.c_str(), &how, sizeof how);
        // EAGAIN: a rename or mount raced with the lookup; the kernel asks for another try. EINTR
        // is a stop request, which an open blocked on a hung medium must not outlast.
        if (fd < 0 && errno == EAGAIN) continue;
        return static_cast<int>(fd);
    }
}

int OpenBeneathByComponents(int folder, std::string_view below, int flags, mode_t mode) {
    const std::vector<std::string> components = Components(below);
    if (components.empty()) {
        errno = EISDIR;
        return -1;
    }
    int current = folder;
    for (std::size_t i = 0;; ++i) {
        const bool last = i + 1 == components.size();
        int fd = -1;
        if (components[i] == "..") {
            errno = EXDEV;
        } else {
            fd = ::openat(current, components[i].c_str(),
                          (last ? flags : O_PATH | O_DIRECTORY) | O_NOFOLLOW | O_CLOEXEC, mode);
        }
        const int error = errno;
        if (current != folder) ::close(current);
        errno = error;
        if (fd < 0 || last) return last ? RefuseLink(fd) : fd;
        current = fd;
    }
}

int OpenBeneath(int folder, std::string_view below, int flags, mode_t mode) {
    const int fd = OpenBeneathInKernel(folder, below, flags, mode);
    // EPERM: a sandbox that filters system calls it does not know.
    if (fd < 0 && (errno == ENOSYS || errno == EPERM))
        return OpenBeneathByComponents(folder, below, flags, mode);
    return fd;
}

}  // namespace platform::posix
