#pragma once

#include <string>

namespace platform::posix {

// Folders of drives being written, each pinned to the folder it was (device and inode) when the
// writing began. A file under a pinned folder opens only through that very folder: once a stick
// is pulled, its mount point is a plain folder of another file system, and files meant for the
// stick fail instead of landing there. A folder that is not pinned opens as its path leads.

// Pins `folder` as it is now; false when it is not a folder that can be looked at.
bool PinFolder(const std::string& folder);
void UnpinFolder(const std::string& folder);

// Whether the folder `fd`, opened by the path `folder`, is the one pinned there (or nothing is).
bool IsPinnedFolder(const std::string& folder, int fd);

// Whether the path `folder` still leads to the folder pinned there (false when nothing is).
bool PinnedFolderIsThere(const std::string& folder);

}  // namespace platform::posix
