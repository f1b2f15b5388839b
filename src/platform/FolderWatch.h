#pragma once

#include <string>
#include <vector>

namespace platform {

// What programs of the machine change in folders of a drive while a copy run holds it, as the
// system tells it: an entry written, truncated, given other attributes or times, made, removed or
// renamed, whatever the change did to the entry's times. It sees what goes through this machine's
// file system, not a medium written elsewhere.
class FolderWatch {
public:
    FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    // Watches the folder at the program path `folder` (a drive root such as E:\, or a folder
    // below it), reached as every path on a held drive is; false when it cannot be watched.
    bool Add(const std::string& folder);

    struct Changes {
        std::vector<std::string> paths;  // the entries changed: a watched folder's path + a name
        bool all = false;                // more changed than the system could tell
    };
    // What changed since the last call (since Add for the first), without waiting.
    Changes Take();

    struct Handle;  // the platform's watch

private:
    Handle* handle_;
};

}  // namespace platform
