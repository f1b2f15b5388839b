#pragma once

#include <string>

namespace copyhost {

// The drive being written leaves the letter map once its folder is no longer the one the run
// began on (a stick pulled: its mount point is then a plain folder of another file system; a
// folder removed), as the window's drive watch unmaps a stick that leaves. The folder is pinned
// for the run, so that a file opened in the instant of a pull fails too instead of landing beside
// the stick.
class DriveGuard {
public:
    // Pins the folder that `letter` stands for now; nothing is guarded when it is not there.
    void Watch(char letter);
    // Unmaps the letter when its folder has changed or gone.
    void Check();

private:
    char letter_ = 0;
    std::string folder_;  // empty while nothing is guarded
};

}  // namespace copyhost
