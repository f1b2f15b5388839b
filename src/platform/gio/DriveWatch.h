#pragma once

#include <memory>

#include "platform/gio/DriveFolderWatch.h"
#include "platform/gio/DriveLetters.h"
#include "platform/gio/DriveMountWatch.h"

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
    DriveFolderWatch folders_;
    DriveMountWatch mounts_;
};

}  // namespace gio
