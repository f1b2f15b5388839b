#pragma once

#include <sys/types.h>

#include <string_view>

namespace platform::posix {

// Opens `below`, a path relative to the open folder `folder` (`/` separators; leading, doubled
// and `.` components are skipped), without following a link in any component and without leaving
// the folder: a link, or `..`, anywhere in the path makes the open fail. `flags` and `mode` are
// open's; O_CLOEXEC is added. Returns the descriptor, or -1 with errno set.
int OpenBeneath(int folder, std::string_view below, int flags, mode_t mode);

// The two ways OpenBeneath works: the kernel resolves the whole path (openat2, Linux 5.6 and
// later; fails with ENOSYS before), or the path is walked one component at a time with O_NOFOLLOW.
int OpenBeneathInKernel(int folder, std::string_view below, int flags, mode_t mode);
int OpenBeneathByComponents(int folder, std::string_view below, int flags, mode_t mode);

}  // namespace platform::posix
