#pragma once

#include <optional>
#include <string>

namespace platform {

// The device of a held drive, as the system names it, so that the very device written can be
// ejected later by a program that does not look at the drive itself: on Linux the held folder's
// device number (in decimal) and the folder's path as the kernel names the open folder; on
// Windows the volume's GUID path (\\?\Volume{...}\) and the mount point it was held through.
struct HeldDevice {
    std::string device;
    std::string folder;
};

// A copy run's hold on the drive it writes, from Take until the object ends: the drive's folder
// (on Windows its volume) opened once, and a lock that every copy run of the program on the
// machine takes, so that one drive is written by one run at a time. While the drive is held, its
// files, names and flushes go through what was opened here, never again through the path that
// led to it alone (on Windows, each handle opened by path on the drive is checked against it).
class DriveHold {
public:
    enum class Outcome {
        Held,
        Busy,         // another run holds the drive
        Unreachable,  // the drive's folder or volume cannot be opened
    };

    DriveHold() = default;
    DriveHold(const DriveHold&) = delete;
    DriveHold& operator=(const DriveHold&) = delete;
    ~DriveHold();  // gives the drive back

    // Holds the drive of `root` (such as E:\); only once per object.
    Outcome Take(const std::string& root);
    // The held drive's device; none before Take held it, or when the system does not tell.
    std::optional<HeldDevice> Device() const;

    struct Handle;  // the platform's open folder or volume and its lock

private:
    Handle* handle_ = nullptr;
};

}  // namespace platform
