#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::posix {

struct MountEntry {
    std::string type;    // "vfat", "ext4", "fuseblk" ...
    std::string source;  // the device or the name the FUSE server gave
};

// The text of the process's mount table, /proc/self/mountinfo; empty when it cannot be read.
std::string MountTableText();

// Whether a mount of the type `type` is a file system that a process serves (FUSE).
bool IsServedByProcess(std::string_view type);

// The mount of the device `major`:`minor` (a folder's st_dev) in the text of
// /proc/self/mountinfo; the last one listed when it is mounted more than once.
std::optional<MountEntry> FindMount(std::string_view mountInfo, unsigned major, unsigned minor);

// The mount that the open file `fd` is on, by a number that the system never gives another mount
// while it runs (Linux 6.8 and later, asked without a round trip to a FUSE server); 0 where the
// system has none.
std::uint64_t UniqueMountId(int fd);

}  // namespace platform::posix
