#pragma once

#include <string>

namespace platform::posix {

// `path` as the system names a mounted folder (absolute, no links, no `.` or `..`), found without
// looking at the file system mounted there: the folders above it are resolved, and the folder
// itself only as the link it may be (readlink does not reach into a mount, where a stick that has
// stopped answering would hold the caller for ever). A link at the end is followed, at most 40
// deep.
std::string MountPath(const std::string& path);

}  // namespace platform::posix
