#pragma once

#include <functional>
#include <string>

#include "platform/DriveMap.h"
#include "platform/gio/RemovableMount.h"

namespace gio {

// Removable folders (mounts and folders named as drives) arriving and leaving, through the letter
// map: an arriving folder gets the lowest free letter from E and keeps it until it leaves. Each
// change is reported with DBT_DEVICEARRIVAL or DBT_DEVICEREMOVECOMPLETE and the letter, after the
// map has changed.
class DriveLetters {
public:
    using Notify = std::function<void(unsigned event, char letter)>;
    DriveLetters(platform::DriveMap& map, Notify notify) : map_(map), notify_(std::move(notify)) {}

    // A mount appeared; only a removable one gets a letter.
    void MountAdded(const MountDescription& mount);
    // A removable folder appeared (again); nothing happens when it already has a letter or none is
    // free.
    void Arrived(const std::string& folder);
    // A folder went away; nothing happens when it had no letter.
    void Left(const std::string& folder);

private:
    platform::DriveMap& map_;
    Notify notify_;
};

}  // namespace gio
