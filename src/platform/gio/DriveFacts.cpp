// The drives' descriptions on Linux, asked of GIO when the drive list is built, and
// what the record of the sticks written keeps of a stick.

#include "platform/gio/DriveFacts.h"

#include <gio/gio.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/DriveMap.h"
#include "platform/Drives.h"
#include "platform/KnownStick.h"
#include "platform/gio/DriveFolderWatch.h"
#include "platform/gio/DriveMount.h"
#include "platform/gio/DriveMountWatch.h"

namespace gio {

namespace {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

std::string TakeString(char* text) {
    std::string result = text != nullptr ? text : "";
    g_free(text);
    return result;
}

bool IsNamedFolder(const std::string& folder) {
    const char* list = std::getenv(kDriveFoldersVariable);
    if (list == nullptr) return false;
    const std::vector<std::string> folders = SplitFolderList(list);
    return std::find(folders.begin(), folders.end(), folder) != folders.end();
}

// The mount of the volume monitor whose root is the folder: the mounts that the desktop shows.
GObjectPtr<GMount> MountAt(GFile* folder) {
    GVolumeMonitor* monitor = g_volume_monitor_get();
    GList* mounts = g_volume_monitor_get_mounts(monitor);
    GObjectPtr<GMount> found;
    for (GList* item = mounts; item != nullptr && !found; item = item->next) {
        const GObjectPtr<GFile> root(g_mount_get_root(G_MOUNT(item->data)));
        if (g_file_equal(root.get(), folder)) found.reset(G_MOUNT(g_object_ref(item->data)));
    }
    g_list_free_full(mounts, g_object_unref);
    g_object_unref(monitor);
    return found;
}

std::string VolumeIdentifier(GMount* mount, const char* kind) {
    const GObjectPtr<GVolume> volume{g_mount_get_volume(mount)};
    return volume ? TakeString(g_volume_get_identifier(volume.get(), kind)) : std::string();
}

// The volume's label; without a volume (a mount the system made on its own), the name the desktop
// gives the mount, which is its folder's name.
std::string LabelOf(GMount* mount) {
    if (const GObjectPtr<GVolume> volume{g_mount_get_volume(mount)})
        return VolumeIdentifier(mount, G_VOLUME_IDENTIFIER_KIND_LABEL);
    return TakeString(g_mount_get_name(mount));
}

// The drive's name as the volume monitor has it, else the disk's vendor and model from sysfs.
std::string ModelOf(GMount* mount) {
    if (const GObjectPtr<GDrive> drive{g_mount_get_drive(mount)}) {
        std::string name = TakeString(g_drive_get_name(drive.get()));
        if (!name.empty()) return name;
    }
    return ReadDiskModel("/sys/class/block", DescribeMount(mount).device);
}

std::uint64_t FileSystemSize(GFile* folder) {
    const GObjectPtr<GFileInfo> info(
        g_file_query_filesystem_info(folder, G_FILE_ATTRIBUTE_FILESYSTEM_SIZE, nullptr, nullptr));
    return info ? g_file_info_get_attribute_uint64(info.get(), G_FILE_ATTRIBUTE_FILESYSTEM_SIZE)
                : 0;
}

}  // namespace

platform::DriveFacts FactsOfDriveFolder(const std::string& folder) {
    platform::DriveFacts facts;
    facts.folder = folder;
    facts.namedFolder = IsNamedFolder(folder);
    if (facts.namedFolder) return facts;
    const GObjectPtr<GFile> file(g_file_new_for_path(folder.c_str()));
    if (const GObjectPtr<GMount> mount = MountAt(file.get())) {
        facts.label = LabelOf(mount.get());
        facts.model = ModelOf(mount.get());
    }
    facts.size = FileSystemSize(file.get());
    return facts;
}

}  // namespace gio

namespace platform {

// From the volume monitor and sysfs; the file system's own size would ask the stick.
KnownStick KnownStickAt(const std::string& folder) {
    KnownStick stick;
    if (gio::IsNamedFolder(folder)) return stick;
    const gio::GObjectPtr<GFile> file(g_file_new_for_path(folder.c_str()));
    if (const gio::GObjectPtr<GMount> mount = gio::MountAt(file.get())) {
        stick.label = gio::VolumeIdentifier(mount.get(), G_VOLUME_IDENTIFIER_KIND_LABEL);
        stick.uuid = gio::VolumeIdentifier(mount.get(), G_VOLUME_IDENTIFIER_KIND_UUID);
        stick.model = gio::ModelOf(mount.get());
        stick.size =
            gio::ReadDeviceSize("/sys/class/block", gio::DescribeMount(mount.get()).device);
    }
    return stick;
}

std::string DriveDescription(char letter) {
    const auto folder = DriveMap::Instance().Folder(letter);
    return folder ? DescribeDrive(gio::FactsOfDriveFolder(*folder)) : std::string();
}

}  // namespace platform
