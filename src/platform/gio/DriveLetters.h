#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/DriveMap.h"
#include "platform/gio/DriveMount.h"

namespace gio {

// Removable folders (mounts and folders named as drives) arriving and leaving, through the letter
// map: an arriving folder gets the lowest free letter from E and keeps it until it leaves. Each
// change is reported with DBT_DEVICEARRIVAL or DBT_DEVICEREMOVECOMPLETE and the letter, after the
// map has changed.
class DriveLetters {
public:
    using Notify = std::function<void(unsigned event, char letter)>;
    // A removable folder that arrived when no letter was free for it.
    using Unlettered = std::function<void(const std::string& folder)>;
    DriveLetters(platform::DriveMap& map, Notify notify, Unlettered unlettered = {})
        : map_(map), notify_(std::move(notify)), unlettered_(std::move(unlettered)) {}

    // A mount appeared; only a removable one gets a letter.
    void MountAdded(const MountDescription& mount);
    // A removable folder appeared (again); nothing happens when it already has a letter, and only
    // the Unlettered report when none is free, once until it leaves: a folder's watch may report
    // one arrival as several changes.
    void Arrived(const std::string& folder);
    // A folder went away; nothing happens when it had no letter.
    void Left(const std::string& folder);

private:
    platform::DriveMap& map_;
    Notify notify_;
    Unlettered unlettered_;
    std::set<std::string> toldUnlettered_;  // here without a letter, and told so
};

}  // namespace gio
