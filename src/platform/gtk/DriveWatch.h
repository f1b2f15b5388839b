#pragma once

#include <memory>

#include "platform/gtk/DriveLetters.h"
#include "platform/gtk/FolderDrives.h"
#include "platform/gtk/VolumeWatch.h"

namespace gtkui {

// The program's removable drives in the letter map while it lives: the folders named in the
// environment, then the removable mounts, each change sent to every open window.
class DriveWatch {
public:
    DriveWatch();

private:
    DriveLetters letters_;
    FolderDrives folders_;
    VolumeWatch volumes_;
};

}  // namespace gtkui
