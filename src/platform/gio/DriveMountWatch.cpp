/*
 * Feeds GIO's mounts to a DriveLetters: the constructor adds each present mount, then connects the
 * handlers that pass on later arrivals and removals. A description is built in a chain, where the
 * mount's path finds its device in the mount table and the device's resolved name finds its disk
 * in sysfs.
 */
#include "platform/gio/DriveMountWatch.h"

#include <gio/gunixmounts.h>

#include <cstdlib>
#include <memory>

namespace gio {

namespace {

template <typename T>
struct GObjectUnref {
    void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref<T>>;

// Takes over a GLib string and frees it; null becomes an empty string.
std::string TakeString(char* text) {
    std::string result = text != nullptr ? text : "";
    g_free(text);
    return result;
}

std::string MountPath(GMount* mount) {
    const GObjectPtr<GFile> root(g_mount_get_root(mount));
    return TakeString(g_file_get_path(root.get()));
}

}  // namespace

MountDescription DescribeMount(GMount* mount) {
    MountDescription description;
    description.path = MountPath(mount);
    // A mount with no local path ends here, and IsRemovableMount turns down an empty path.
    if (description.path.empty()) return description;
    if (GUnixMountEntry* entry = g_unix_mount_at(description.path.c_str(), nullptr)) {
        description.device = g_unix_mount_get_device_path(entry);
        description.systemInternal = g_unix_mount_is_system_internal(entry);
        g_unix_mount_free(entry);
    }
    // Links such as /dev/disk/by-uuid/... name the device that sysfs knows by its own name.
    if (char* real = ::realpath(description.device.c_str(), nullptr)) {
        description.device = real;
        std::free(real);
    }
    // Without a drive the field stays nullopt, so IsRemovableMount falls back on the sysfs value
    // read below.
    if (const GObjectPtr<GDrive> drive{g_mount_get_drive(mount)}) {
        description.driveMediaRemovable = g_drive_is_media_removable(drive.get()) != FALSE;
    }
    description.diskRemovable = ReadDiskRemovable("/sys/class/block", description.device);
    return description;
}

DriveMountWatch::DriveMountWatch(DriveLetters& letters)
    : letters_(letters), monitor_(g_volume_monitor_get()) {
    GList* mounts = g_volume_monitor_get_mounts(monitor_);
    for (GList* item = mounts; item != nullptr; item = item->next) {
        letters_.MountAdded(DescribeMount(G_MOUNT(item->data)));
    }
    g_list_free_full(mounts, g_object_unref);
    addedHandler_ = g_signal_connect(monitor_, "mount-added", G_CALLBACK(OnMountAdded), this);
    removedHandler_ = g_signal_connect(monitor_, "mount-removed", G_CALLBACK(OnMountRemoved), this);
}

// The monitor is shared and can outlive this object, so giving back the reference alone would
// leave handlers holding a dangling `this`.
DriveMountWatch::~DriveMountWatch() {
    g_signal_handler_disconnect(monitor_, addedHandler_);
    g_signal_handler_disconnect(monitor_, removedHandler_);
    g_object_unref(monitor_);
}

void DriveMountWatch::OnMountAdded(GVolumeMonitor*, GMount* mount, gpointer self) {
    static_cast<DriveMountWatch*>(self)->letters_.MountAdded(DescribeMount(mount));
}

// The path comes from the GMount itself, as a mount already gone may have no entry left in the
// mount table.
void DriveMountWatch::OnMountRemoved(GVolumeMonitor*, GMount* mount, gpointer self) {
    static_cast<DriveMountWatch*>(self)->letters_.Left(MountPath(mount));
}

}  // namespace gio
