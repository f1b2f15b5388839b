/*
 * Holds a drive's folder from a successful Take until the DriveHold is destroyed.
 */
#include "platform/DriveHold.h"

#include "platform/DriveMap.h"
#include "platform/posix/PinnedFolders.h"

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

}  // namespace platform
