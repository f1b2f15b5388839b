#include "platform/PackageHold.h"

#include "platform/win32/HeldPackages.h"

namespace platform {

struct PackageHold::Handle {
    std::string folder;
};

PackageHold::~PackageHold() {
    if (handle_ == nullptr) return;
    win32::ReleasePackage(handle_->folder);
    delete handle_;
}

bool PackageHold::Take(const std::string& folder) {
    if (handle_ != nullptr || !win32::HoldPackage(folder)) return false;
    handle_ = new Handle{folder};
    return true;
}

}  // namespace platform
