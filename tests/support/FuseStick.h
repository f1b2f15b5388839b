#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/Command.h"
#include "support/FuseProcess.h"
#include "support/TempDir.h"

// A USB stick for one test: an image file formatted as sticks are, mounted on a folder through
// FUSE, unmounted and its image removed after the test. Fsck() and ReadBack() judge the image
// after Unmount() with code that did not write it.
//
// exFAT: made by mkfs.exfat, attached to a loop device and served by exfat-fuse as a block device
// file system, as a real stick is. It is read back through a second, read-only mount.
//
// FAT32: made by mkfs.vfat and served by fusefat straight from the image; read back by mtools.
// fusefat gets right what a fresh copy needs (create, write, truncate to zero, fsync, long
// names), but it stops files at 2 GiB, fails rewriting a file already on the image (EPERM after
// its first sector, the file lost), refuses names outside ASCII, reports a full disk as EPERM,
// not ENOSPC, and serves no free space figures (statvfs gives zeros). Tests of those cases need
// another medium. mtools reads no FAT32 of fewer than 65525 clusters: give it 40 MiB or more.
// exFAT needs 4 MiB or more.
//
// Mounting needs root, /dev/fuse, a loop device (exFAT) and the tools; Reason() says which is
// missing. The image is sparse, so a large stick costs only what is written on it.
class FuseStick {
public:
    enum class Format { ExFat, Fat32 };

    FuseStick(const std::filesystem::path& folder, Format format, std::uint64_t bytes)
        : folder_(folder), format_(format), image_(dir_.Path() / "stick.img") {
        reason_ = FuseUnavailableReason();
        if (!reason_.empty()) return;
        const bool exfat = format_ == Format::ExFat;
        for (const char* tool : exfat ? std::vector<const char*>{"mkfs.exfat", "fsck.exfat",
                                                                 "mount.exfat-fuse", "losetup"}
                                      : std::vector<const char*>{"mkfs.vfat", "fsck.vfat",
                                                                 "fusefat", "mcopy", "mdir"}) {
            if (FindProgram(tool).empty()) {
                reason_ = std::string(tool) + " is not installed (" +
                          (exfat ? "exfatprogs, exfat-fuse" : "dosfstools, fusefat, mtools") + ")";
                return;
            }
        }
        std::filesystem::create_directories(folder_);
        std::ofstream(image_, std::ios::binary);
        std::filesystem::resize_file(image_, bytes);
        const CommandResult made = exfat
                                       ? RunCommand({FindProgram("mkfs.exfat"), image_})
                                       : RunCommand({FindProgram("mkfs.vfat"), "-F", "32", image_});
        if (!made.Ok()) {
            reason_ = "cannot format the image: " + made.output;
            return;
        }
        if (exfat) {
            const CommandResult loop = RunCommand({FindProgram("losetup"), "-f", "--show", image_});
            if (!loop.Ok()) {
                reason_ = "no loop device for the image: " + loop.output;
                return;
            }
            loop_ = loop.output.substr(0, loop.output.find('\n'));
        }
        if (!server_.Start(ServerCommand(folder_, false), folder_)) reason_ = server_.Error();
    }
    ~FuseStick() {
        server_.Unmount();
        if (!loop_.empty()) RunCommand({FindProgram("losetup"), "-d", loop_});
    }
    FuseStick(const FuseStick&) = delete;
    FuseStick& operator=(const FuseStick&) = delete;

    bool Mounted() const { return server_.Running(); }
    const std::string& Reason() const { return reason_; }
    const std::filesystem::path& Image() const { return image_; }

    // Unmounts and waits until the image is complete. False when the stick was busy and had to
    // be pulled instead.
    bool Unmount() { return server_.Unmount(); }
    // The stick is pulled out: the mount vanishes at once, what the server held is lost.
    void Pull() { server_.Pull(); }

    struct Check {
        bool clean;
        std::string output;
    };
    // Checks the unmounted image without repairing it.
    Check Fsck() const {
        const CommandResult result = format_ == Format::ExFat
                                         ? RunCommand({FindProgram("fsck.exfat"), "-n", image_})
                                         : RunCommand({FindProgram("fsck.vfat"), "-n", image_});
        return {result.Ok(), result.output};
    }

    // A file in the root folder of the unmounted image, read by another implementation; nullopt
    // when it is not there or cannot be read.
    std::optional<std::string> ReadBack(const std::string& name) const {
        if (Mounted()) return std::nullopt;
        if (format_ == Format::Fat32) {
            const CommandResult read =
                RunCommand({FindProgram("mcopy"), "-n", "-i", image_, "::" + name, "-"}, false);
            return read.Ok() ? std::optional(read.output) : std::nullopt;
        }
        return ReadOnlyMounted(
            [&](const std::filesystem::path& root) -> std::optional<std::string> {
                if (!std::filesystem::is_regular_file(root / name)) return std::nullopt;
                return TempDir::ReadFile(root / name);
            });
    }

    // The names in the root folder of the unmounted image, read by another implementation, in
    // the order they are stored; nullopt when it cannot be read.
    std::optional<std::vector<std::string>> Names() const {
        if (Mounted()) return std::nullopt;
        if (format_ == Format::Fat32) {
            const CommandResult list =
                RunCommand({FindProgram("mdir"), "-b", "-i", image_, "::/"}, false);
            if (!list.Ok()) return std::nullopt;
            std::vector<std::string> names;
            std::istringstream lines(list.output);
            for (std::string line; std::getline(lines, line);) names.push_back(line.substr(3));
            return names;
        }
        return ReadOnlyMounted(
            [](const std::filesystem::path& root) -> std::optional<std::vector<std::string>> {
                std::vector<std::string> names;
                for (const auto& entry : std::filesystem::directory_iterator(root)) {
                    names.push_back(entry.path().filename().string());
                }
                return names;
            });
    }

private:
    std::vector<std::string> ServerCommand(const std::filesystem::path& on, bool readOnly) const {
        if (format_ == Format::ExFat) {
            // -d keeps the server in the foreground, as the test's child; its log is dropped.
            return {FindProgram("mount.exfat-fuse"), "-d", "-o", readOnly ? "ro" : "rw", loop_, on};
        }
        return {FindProgram("fusefat"), "-f", "-o", readOnly ? "ro" : "rw+", image_, on};
    }

    // Runs `read` on a second, read-only mount of the unmounted exFAT image.
    template <class Read>
    auto ReadOnlyMounted(Read read) const -> decltype(read(std::filesystem::path())) {
        const std::filesystem::path root = dir_.Path() / "read-back";
        std::filesystem::create_directories(root);
        FuseProcess reader;
        if (!reader.Start(ServerCommand(root, true), root)) return std::nullopt;
        auto result = read(root);
        reader.Unmount();
        return result;
    }

    TempDir dir_;
    std::filesystem::path folder_;
    Format format_;
    std::filesystem::path image_;
    std::string loop_;
    std::string reason_;
    FuseProcess server_;
};
