#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A drive of the window's drive list, with what tells it apart from the others.
struct ListedDrive {
    char letter;
    std::string description;  // what tells it apart: its label and size, or its folder
    std::string folder;       // where it is: a mount folder, or the root on Windows
};

// The removable drives that the window's list shows now, lowest letter first.
std::vector<ListedDrive> ListRemovableDrives();

// The folders that `copy` writes into without being told --any-folder: the roots of the drives
// that ListRemovableDrives shows, and where folders stand for drives, every folder named for that
// (whether it is there now or not).
std::vector<std::string> DriveRoots();

// Why a drive that arrived has no letter from E to Z.
enum class Unlettered {
    AllTaken,  // every letter from E to Z stands for another drive
    BelowE,    // the system gave it a letter below E
};

// Reports each removable drive that arrives while the object lives and the thread's event loop
// runs (GLib's default main context, or the thread's message queue); those present when it is made
// are not reported. A drive that arrives without a letter from E to Z is reported to `passed`,
// with why. A drive reported arrived that goes away (pulled, unmounted or ejected) is reported to
// `left` by its letter.
class DriveArrivals {
public:
    using Arrived = std::function<void(char letter, const std::string& folder)>;
    using Passed = std::function<void(const std::string& folder, Unlettered why)>;
    using Left = std::function<void(char letter)>;
    DriveArrivals(Arrived arrived, Passed passed, Left left);
    ~DriveArrivals();
    DriveArrivals(const DriveArrivals&) = delete;
    DriveArrivals& operator=(const DriveArrivals&) = delete;

    // Whether arrivals are heard at all: the system may refuse what hearing them takes.
    bool Hearing() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
