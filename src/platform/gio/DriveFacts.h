#pragma once

#include <string>

#include "platform/DriveFacts.h"

namespace gio {

// What GIO and sysfs say about the medium whose files are in `folder`: a folder named in the
// drive-folders variable is a named folder; a mount of the volume monitor gives its label (or
// the desktop's name for it), its device's model and its file system's size. Asks GIO only, so
// any front-end on GIO can use it.
platform::DriveFacts FactsOfDriveFolder(const std::string& folder);

}  // namespace gio
