#pragma once

#include "platform/DriveMap.h"

namespace platform::posix {

// Opens a located path with open's `flags` (O_CLOEXEC added). On a drive the path is resolved in
// the drive's folder (the one a copy run holds, or a pinned one that must still be the one pinned;
// an empty path is that folder itself): no link is followed and nothing above that folder is
// reached, whatever the stick holds. Below a held package folder the same, beneath that folder.
// Elsewhere links are followed. A relative path
// never opens: the program does not work in whatever folder it was started from. Returns the
// descriptor, or -1 with errno set.
int OpenLocated(const DriveMap::Location& location, int flags);

}  // namespace platform::posix
