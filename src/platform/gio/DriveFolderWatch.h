#pragma once

#include <gio/gio.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gio/DriveLetters.h"

namespace gio {

// The environment variable that names folders to treat as removable drives, separated by `:`.
inline constexpr const char* kDriveFoldersVariable = "QUINTREL_DRIVE_FOLDERS";

// The folders of a `:`-separated list, made absolute; empty items are left out.
std::vector<std::string> SplitFolderList(std::string_view list);

// Whether a folder of the list may stand for a drive: only when it, and every link and folder on
// the way to it, is this user's or root's (platform/posix/OwnedPath.h), so that another user cannot
// lead the writing into a folder of this user's. Says on standard error why a folder is ignored,
// once for each folder and reason.
bool IsOwnDriveFolder(const std::string& folder);

// Folders that stand for removable drives while they exist and are the user's own: those present
// now arrive at once, and a folder that appears or disappears later arrives or leaves like a stick.
class DriveFolderWatch {
public:
    DriveFolderWatch(DriveLetters& letters, const std::vector<std::string>& folders);
    ~DriveFolderWatch();
    DriveFolderWatch(const DriveFolderWatch&) = delete;
    DriveFolderWatch& operator=(const DriveFolderWatch&) = delete;

private:
    struct Watched {
        DriveFolderWatch* owner;
        std::string folder;
        GFileMonitor* monitor;
        gulong handler;
    };
    static void OnChanged(GFileMonitor* monitor, GFile* file, GFile* other, GFileMonitorEvent event,
                          gpointer watched);
    void Check(const std::string& folder);

    DriveLetters& letters_;
    std::vector<std::unique_ptr<Watched>> watched_;
};

}  // namespace gio
