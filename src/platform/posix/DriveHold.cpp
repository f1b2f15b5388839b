#include "platform/DriveHold.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/DriveMap.h"
#include "platform/posix/HeldFolders.h"

namespace platform {

struct DriveHold::Handle {
    std::string folder;
};

DriveHold::~DriveHold() {
    if (handle_ == nullptr) return;
    posix::ReleaseFolder(handle_->folder);
    delete handle_;
}

DriveHold::Outcome DriveHold::Take(const std::string& root) {
    // One object holds one folder: a second Take is refused, so the first folder is not forgotten
    // unreleased.
    if (handle_ != nullptr) return Outcome::Busy;
    const auto location = DriveMap::Instance().Locate(root);
    if (!location || location->root.empty()) return Outcome::Unreachable;
    switch (posix::HoldFolder(location->root)) {
        case posix::HoldResult::Held:
            // Set only once the folder is held, so the destructor releases nothing after a failed
            // Take.
            handle_ = new Handle{location->root};
            return Outcome::Held;
        case posix::HoldResult::Busy:
            return Outcome::Busy;
        case posix::HoldResult::Unreachable:
            break;
    }
    return Outcome::Unreachable;
}

std::optional<HeldDevice> DriveHold::Device() const {
    if (handle_ == nullptr) return std::nullopt;
    const posix::DriveFolder folder(handle_->folder);
    struct stat info {};
    if (folder.Fd() < 0 || ::fstat(folder.Fd(), &info) != 0) return std::nullopt;
    // The open folder's own path, not the one that led to it: a link on the way is resolved as it
    // was when the folder was opened.
    std::string path(4096, '\0');
    const std::string link = "/proc/self/fd/" + std::to_string(folder.Fd());
    const ssize_t length = ::readlink(link.c_str(), path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) == path.size()) return std::nullopt;
    path.resize(static_cast<std::size_t>(length));
    return HeldDevice{std::to_string(info.st_dev), path};
}

}  // namespace platform
