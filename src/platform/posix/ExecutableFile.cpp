/*
 * Reads the running program's path from the kernel's link.
 */
#include "platform/posix/ExecutableFile.h"

#include <unistd.h>

#include <climits>

namespace platform::posix {

std::string ExecutableFile() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink cuts a long path without an error, so a completely filled buffer counts as failure.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return {};
    return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace platform::posix
