#pragma once

#include <string>

namespace platform {

// A copy run's hold on the package folder it reads, from Take until the object ends: the folder
// opened once. While it is held, every file and entry below it (a program path that begins with
// the folder's path) is reached through what was opened here, beneath it and through no link on
// the way, never again through the path: a folder exchanged for another, or a listed file turned
// into a link, is not read.
class PackageHold {
public:
    PackageHold() = default;
    PackageHold(const PackageHold&) = delete;
    PackageHold& operator=(const PackageHold&) = delete;
    ~PackageHold();  // gives the folder back

    // Holds the folder at `folder` (a program path ending with a separator); false when it is no
    // folder that opens. Only once per object.
    bool Take(const std::string& folder);

    struct Handle;  // the platform's open folder

private:
    Handle* handle_ = nullptr;
};

}  // namespace platform
