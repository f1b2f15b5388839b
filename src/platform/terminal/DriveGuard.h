#pragma once

#include <sys/types.h>

#include <optional>

namespace terminal {

// The drive being written leaves the letter map once its folder is no longer the one the run
// began on (a stick pulled: its mount point is then a plain folder of another file system; a
// folder removed), as the window's drive watch unmaps a stick that leaves. Files opened after that
// fail instead of landing beside the stick.
class DriveGuard {
public:
    // Remembers the folder that `letter` stands for now; nothing is guarded when it is not there.
    void Watch(char letter);
    // Unmaps the letter when its folder has changed or gone.
    void Check();

private:
    struct Identity {
        dev_t device;
        ino_t inode;
    };
    char letter_ = 0;
    std::optional<Identity> identity_;
};

}  // namespace terminal
