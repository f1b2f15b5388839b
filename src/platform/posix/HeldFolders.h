#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// A drive folder held by a copy run: opened once (and checked against its pin) and locked with an
// exclusive flock, which every run of the program on the machine takes before it writes. While it
// is held, every call on the drive goes through that descriptor, never again through the path.
enum class HoldResult { Held, Busy, Unreachable };
HoldResult HoldFolder(const std::string& folder);
void ReleaseFolder(const std::string& folder);

// Whether the path `folder` still leads to the folder held there (true when it is not held): a
// held folder swapped for another, or unmounted, is no longer where the user looks for the data.
bool HeldFolderIsThere(const std::string& folder);

// The package folder a copy run reads, opened once (links on the way to it followed: naming it is
// the caller's choice). A path below it is opened beneath that descriptor, never by its name again.
bool HoldPackageFolder(const std::string& folder);
void ReleasePackageFolder(const std::string& folder);

// For a path below a held package folder: the folder's descriptor and the path's rest below it
// (empty for the folder itself).
struct BelowFolder {
    int fd;
    std::string_view rest;
};
std::optional<BelowFolder> BelowHeldPackage(std::string_view path);

// The open folder of a drive, for calls relative to it: the descriptor of the held folder, or the
// folder opened now by its path and refused when it is not the one pinned there.
class DriveFolder {
public:
    explicit DriveFolder(const std::string& folder);
    ~DriveFolder();
    DriveFolder(const DriveFolder&) = delete;
    DriveFolder& operator=(const DriveFolder&) = delete;

    // -1, with errno set, when the folder could not be reached.
    int Fd() const { return fd_; }

private:
    int fd_ = -1;
    bool owned_ = false;
};

}  // namespace platform::posix
