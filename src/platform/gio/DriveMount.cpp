#include "platform/gio/DriveMount.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>

namespace gio {

namespace {

bool IsOpticalDevice(const std::string& device) {
    return std::filesystem::path(device).filename().string().starts_with("sr");
}

// The sysfs folder of the disk that holds `device` (a disk or one of its partitions).
std::optional<std::filesystem::path> DiskFolder(const std::filesystem::path& classBlock,
                                                const std::string& device) {
    const std::string name = std::filesystem::path(device).filename().string();
    if (name.empty()) return std::nullopt;
    std::error_code error;
    std::filesystem::path disk = std::filesystem::canonical(classBlock / name, error);
    if (error) return std::nullopt;
    // A partition's attributes lie in a folder inside its disk's folder.
    if (std::filesystem::exists(disk / "partition", error)) disk = disk.parent_path();
    return disk;
}

// The first line of an attribute without the blanks that pad it; empty when it cannot be read.
// Read with the system's calls: the program needs no C++ streams for a few bytes.
std::string ReadAttribute(const std::filesystem::path& attribute) {
    const int fd = ::open(attribute.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    char buffer[256];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    std::string text(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
    text = text.substr(0, text.find('\n'));
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

bool IsRemovableMount(const MountDescription& mount) {
    if (mount.path.empty() || mount.systemInternal || IsOpticalDevice(mount.device)) return false;
    if (mount.driveMediaRemovable) return *mount.driveMediaRemovable;
    return mount.diskRemovable.value_or(false);
}

std::optional<bool> ReadDiskRemovable(const std::filesystem::path& classBlock,
                                      const std::string& device) {
    const auto disk = DiskFolder(classBlock, device);
    if (!disk) return std::nullopt;
    const std::string value = ReadAttribute(*disk / "removable");
    if (value != "0" && value != "1") return std::nullopt;
    return value == "1";
}

std::string ReadDiskModel(const std::filesystem::path& classBlock, const std::string& device) {
    const auto disk = DiskFolder(classBlock, device);
    if (!disk) return {};
    const std::string vendor = ReadAttribute(*disk / "device/vendor");
    const std::string model = ReadAttribute(*disk / "device/model");
    if (vendor.empty() || model.empty()) return vendor + model;
    return vendor + " " + model;
}

std::uint64_t ReadDeviceSize(const std::filesystem::path& classBlock, const std::string& device) {
    const std::string name = std::filesystem::path(device).filename().string();
    if (name.empty()) return 0;
    const std::string sectors = ReadAttribute(classBlock / name / "size");
    std::uint64_t count = 0;
    const auto [end, error] =
        std::from_chars(sectors.data(), sectors.data() + sectors.size(), count);
    return error == std::errc{} && end == sectors.data() + sectors.size() ? count * 512 : 0;
}

}  // namespace gio
