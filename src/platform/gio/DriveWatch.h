#pragma once

#include <memory>

#include "platform/gio/DriveLetters.h"
#include "platform/gio/FolderDrives.h"
#include "platform/gio/VolumeWatch.h"

namespace gio {

// The program's removable drives in the letter map while it lives: the folders named in the
// environment, then the removable mounts. Those present at the start are mapped quietly; each later
// change is told to `later`, and each later arrival that finds no letter free to `unlettered`.
class DriveWatch {
public:
    explicit DriveWatch(DriveLetters::Notify later, DriveLetters::Unlettered unlettered = {});

private:
    bool started_ = false;
    DriveLetters letters_;
    FolderDrives folders_;
    VolumeWatch volumes_;
};

}  // namespace gio
