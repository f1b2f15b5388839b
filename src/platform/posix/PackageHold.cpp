#include "platform/PackageHold.h"

#include "platform/DriveMap.h"
#include "platform/posix/HeldFolders.h"

namespace platform {

struct PackageHold::Handle {
    std::string folder;
};

PackageHold::~PackageHold() {
    if (handle_ == nullptr) return;
    posix::ReleasePackageFolder(handle_->folder);
    delete handle_;
}

bool PackageHold::Take(const std::string& folder) {
    if (handle_ != nullptr) return false;
    const auto location = DriveMap::Instance().Locate(folder);
    // A package on a drive is reached through the drive's folder already.
    if (!location || !location->root.empty()) return false;
    if (!posix::HoldPackageFolder(location->below)) return false;
    handle_ = new Handle{location->below};
    return true;
}

}  // namespace platform
