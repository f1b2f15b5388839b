#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

// A small tmpfs mounted on a folder for one test and unmounted after it, standing for a USB stick:
// it fills up, can be made read-only, and can be pulled (lazily unmounted) while files on it are
// open. Mounting needs root; Reason() says why the folder is not there otherwise.
class TmpfsMount {
public:
    TmpfsMount(const std::filesystem::path& folder, const std::string& size) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0) {
            mounted_ = true;
        } else {
            reason_ = std::string("cannot mount a tmpfs (needs root): ") + std::strerror(errno);
        }
    }
    ~TmpfsMount() { Pull(); }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Reason() const { return reason_; }

    // Write protection: root writes through permission bits, not through a read-only mount.
    bool RemountReadOnly() {
        return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // The stick is gone: detached at once, its files dropped when the last one open is closed.
    void Pull() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        mounted_ = false;
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string reason_;
};
