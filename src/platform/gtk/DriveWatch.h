#pragma once

#include <memory>

#include "platform/gtk/DriveLetters.h"
#include "platform/gtk/FolderDrives.h"
#include "platform/gtk/VolumeWatch.h"

namespace gtk {

// Sends a volume change to every open window of the program; an error escaping a window's handler
// is shown and the program goes on.
void BroadcastVolumeChange(unsigned event, char letter);

// The program's removable drives in the letter map while it lives: the folders named in the
// environment, then the removable mounts. Those present at the start are mapped quietly; each later
// change is told to `later`: by default sent to every open window.
class DriveWatch {
public:
    explicit DriveWatch(DriveLetters::Notify later = BroadcastVolumeChange);

private:
    bool started_ = false;
    DriveLetters letters_;
    FolderDrives folders_;
    VolumeWatch volumes_;
};

}  // namespace gtk
