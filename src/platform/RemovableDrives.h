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

// Reports each removable drive that arrives while the object lives and the thread's event loop
// runs (GLib's default main context, or the thread's message queue); those present when it is made
// are not reported.
class DriveArrivals {
public:
    using Arrived = std::function<void(char letter, const std::string& folder)>;
    explicit DriveArrivals(Arrived arrived);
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
