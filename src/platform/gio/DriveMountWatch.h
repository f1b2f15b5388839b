#pragma once

#include <gio/gio.h>

#include "platform/gio/DriveLetters.h"

namespace gio {

// The system's mounts from GIO's volume monitor: the current ones first, then each mount added or
// removed, until the watch is destroyed.
class DriveMountWatch {
public:
    explicit DriveMountWatch(DriveLetters& letters);
    ~DriveMountWatch();
    DriveMountWatch(const DriveMountWatch&) = delete;
    DriveMountWatch& operator=(const DriveMountWatch&) = delete;

private:
    static void OnMountAdded(GVolumeMonitor* monitor, GMount* mount, gpointer self);
    static void OnMountRemoved(GVolumeMonitor* monitor, GMount* mount, gpointer self);

    DriveLetters& letters_;
    GVolumeMonitor* monitor_;
    gulong addedHandler_ = 0;
    gulong removedHandler_ = 0;
};

// What GIO and sysfs say about one mount.
MountDescription DescribeMount(GMount* mount);

}  // namespace gio
