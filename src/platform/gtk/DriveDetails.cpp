/*
 * Finds a label and a size for a drive's folder, asking GIO for the mount's name and the file
 * system for its capacity.
 */
#include "platform/gtk/DriveDetails.h"

#include <gio/gio.h>
#include <sys/statvfs.h>

#include <filesystem>

namespace gtk {

namespace {

// The name GIO gives the mount at `folder` (a stick's label), if one is mounted there.
std::optional<std::string> MountName(const std::string& folder) {
    std::optional<std::string> name;
    GVolumeMonitor* monitor = g_volume_monitor_get();
    GList* mounts = g_volume_monitor_get_mounts(monitor);
    // The search ends at the first mount whose path equals the folder character for character, so
    // a trailing slash prevents a match.
    for (GList* item = mounts; item != nullptr && !name; item = item->next) {
        GFile* root = g_mount_get_root(G_MOUNT(item->data));
        char* path = g_file_get_path(root);
        // The path is null for a mount that has no local path.
        if (path != nullptr && folder == path) {
            char* mountName = g_mount_get_name(G_MOUNT(item->data));
            name = mountName;
            g_free(mountName);
        }
        g_free(path);
        g_object_unref(root);
    }
    g_list_free_full(mounts, g_object_unref);
    g_object_unref(monitor);
    return name;
}

}  // namespace

DriveDetails DescribeDriveFolder(const std::string& folder) {
    DriveDetails details;
    // Without a mount name the last path component serves: "/media/stick" gives "stick".
    details.label = MountName(folder).value_or(std::filesystem::path(folder).filename().string());
    struct statvfs stats {};
    // Blocks are counted in units of f_frsize, and widening comes before the multiplication so
    // large disks do not overflow. If the call fails, size stays empty rather than 0.
    if (::statvfs(folder.c_str(), &stats) == 0)
        details.size = static_cast<std::uint64_t>(stats.f_blocks) * stats.f_frsize;
    return details;
}

}  // namespace gtk
