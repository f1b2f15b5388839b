#include "platform/posix/OwnedPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <deque>

namespace platform::posix {

namespace {

// As the kernel, which gives up after 40 links on one path.
constexpr int kMostLinks = 40;

// The names of `path` in order, put in front of `names`.
void PutNamesFirst(const std::string& path, std::deque<std::string>& names) {
    std::deque<std::string> first;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) first.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    names.insert(names.begin(), first.begin(), first.end());
}

std::string ParentOf(const std::string& folder) {
    const std::size_t slash = folder.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? "/" : folder.substr(0, slash);
}

std::optional<std::string> ReadLink(const std::string& link) {
    std::string target(4096, '\0');
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) == target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    return target;
}

}  // namespace

std::optional<std::string> ForeignStep(const std::string& path) {
    const uid_t user = ::geteuid();
    const auto ours = [user](const struct stat& info) {
        return info.st_uid == user || info.st_uid == 0;
    };
    std::deque<std::string> names;
    PutNamesFirst(path, names);
    std::string at = "/";  // the folder reached so far, without links
    int links = 0;
    while (!names.empty()) {
        const std::string name = names.front();
        names.pop_front();
        if (name == ".") continue;
        if (name == "..") {
            at = ParentOf(at);
            continue;
        }
        std::string step = at;
        if (!step.ends_with('/')) step += '/';
        step += name;
        struct stat info {};
        if (::lstat(step.c_str(), &info) != 0) return std::nullopt;
        if (S_ISLNK(info.st_mode)) {
            if (!ours(info)) return step + " is a link owned by another user";
            const std::optional<std::string> target = ReadLink(step);
            if (!target || ++links > kMostLinks) return std::nullopt;
            if (target->starts_with('/')) at.erase(1);  // back to the root
            PutNamesFirst(*target, names);
            continue;
        }
        if (!ours(info)) return step + " is owned by another user";
        // Only a folder passed through: anyone may rename what is in it. The folder itself may be
        // open to all, as a FAT stick mounted for everyone is, and gives no name away.
        if (!names.empty() && S_ISDIR(info.st_mode) && (info.st_mode & S_IWOTH) != 0 &&
            (info.st_mode & S_ISVTX) == 0)
            return step + " is a folder that anyone may write to, without the sticky bit";
        at = step;
    }
    return std::nullopt;
}

}  // namespace platform::posix
