/*
 * Opens a located path by one of three routes: beneath its drive's folder, beneath a held package
 * folder, or, for other absolute paths, straight through the system.
 */
#include "platform/posix/OpenLocated.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/posix/HeldFolders.h"
#include "platform/posix/OpenBeneath.h"

namespace platform::posix {

int OpenLocated(const DriveMap::Location& location, int flags) {
    if (location.root.empty()) {
        if (!location.below.starts_with('/')) {
            errno = ENOENT;
            return -1;
        }
        if (const auto package = BelowHeldPackage(location.below)) {
            // A rest that is empty or only slashes, such as "/", names no component to walk to: it
            // means the package folder itself.
            if (package->rest.find_first_not_of('/') == std::string_view::npos) {
                return ::openat(package->fd, ".", flags | O_CLOEXEC);
            }
            return OpenBeneath(package->fd, package->rest, flags, 0666);
        }
        return ::open(location.below.c_str(), flags | O_CLOEXEC, 0666);
    }
    const DriveFolder folder(location.root);
    if (folder.Fd() < 0) return -1;
    if (location.below.empty()) return ::openat(folder.Fd(), ".", flags | O_CLOEXEC);
    return OpenBeneath(folder.Fd(), location.below, flags, 0666);
}

}  // namespace platform::posix
