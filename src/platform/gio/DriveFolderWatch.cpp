/*
 * Turns a list of folders into drive arrivals and departures. Each folder is checked once at
 * construction and again on every change its file monitor reports; the kind of event is ignored,
 * and the folder's present state alone decides between Arrived and Left. Either may therefore be
 * repeated for an unchanged folder, which DriveLetters tolerates.
 */
#include "platform/gio/DriveFolderWatch.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/posix/OwnedPath.h"

namespace gio {

std::vector<std::string> SplitFolderList(std::string_view list) {
    std::vector<std::string> folders;
    while (!list.empty()) {
        const auto end = list.find(':');
        const std::string_view item = list.substr(0, end);
        if (!item.empty()) {
            std::filesystem::path folder = std::filesystem::absolute(item).lexically_normal();
            // Normalising keeps a trailing separator: "/mnt/a/" has an empty filename, so its
            // parent "/mnt/a" is taken, while "/mnt/a" stays as it is.
            if (!folder.has_filename()) folder = folder.parent_path();  // no trailing separator
            folders.push_back(folder.string());
        }
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return folders;
}

bool IsOwnDriveFolder(const std::string& folder) {
    const std::optional<std::string> foreign = platform::posix::ForeignStep(folder);
    if (!foreign) return true;
    static std::set<std::string> told;
    const std::string line = "Ignored drive folder " + folder + ": " + *foreign + ".";
    if (told.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
    return false;
}

DriveFolderWatch::DriveFolderWatch(DriveLetters& letters, const std::vector<std::string>& folders)
    : letters_(letters) {
    for (const std::string& folder : folders) {
        // Checked before the monitor is made, so a folder present now can get its letter even if
        // watching fails.
        Check(folder);
        GFile* file = g_file_new_for_path(folder.c_str());
        // Watching the name in its parent folder reports the folder being created and removed.
        GFileMonitor* monitor = g_file_monitor_file(file, G_FILE_MONITOR_NONE, nullptr, nullptr);
        g_object_unref(file);
        if (monitor == nullptr) continue;
        // The signal handler keeps a raw pointer to this entry, so it lives on the heap, where its
        // address survives the vector growing.
        auto watched = std::make_unique<Watched>(Watched{this, folder, monitor, 0});
        watched->handler =
            g_signal_connect(monitor, "changed", G_CALLBACK(OnChanged), watched.get());
        watched_.push_back(std::move(watched));
    }
}

DriveFolderWatch::~DriveFolderWatch() {
    for (const auto& watched : watched_) {
        g_signal_handler_disconnect(watched->monitor, watched->handler);
        g_file_monitor_cancel(watched->monitor);
        g_object_unref(watched->monitor);
    }
}

void DriveFolderWatch::OnChanged(GFileMonitor*, GFile*, GFile*, GFileMonitorEvent,
                                 gpointer watched) {
    const auto* entry = static_cast<Watched*>(watched);
    entry->owner->Check(entry->folder);
}

void DriveFolderWatch::Check(const std::string& folder) {
    std::error_code error;
    // An error while looking counts as no directory, so a folder that cannot be examined loses its
    // letter.
    if (std::filesystem::is_directory(folder, error) && IsOwnDriveFolder(folder)) {
        letters_.Arrived(folder);
    } else {
        letters_.Left(folder);
    }
}

}  // namespace gio
