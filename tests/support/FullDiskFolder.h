#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

// A folder on a tmpfs of 64 KiB, mounted for one test and unmounted after it. Mounting needs root;
// Reason() says why the folder is not there otherwise.
class FullDiskFolder {
public:
    explicit FullDiskFolder(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") == 0) {
            mounted_ = true;
        } else {
            reason_ =
                std::string("cannot mount a small tmpfs (needs root): ") + std::strerror(errno);
        }
    }
    ~FullDiskFolder() {
        if (mounted_) ::umount(folder_.c_str());
    }
    FullDiskFolder(const FullDiskFolder&) = delete;
    FullDiskFolder& operator=(const FullDiskFolder&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Reason() const { return reason_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string reason_;
};
