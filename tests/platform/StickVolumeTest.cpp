// What the layer learns about a stick: its file system from the mount table, and what its device
// really holds, read past the cache.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/UncachedFile.h"
#include "platform/posix/MountTable.h"
#include "support/Command.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kMountInfo =
    "22 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
    "40 22 7:0 / /media/stick rw,relatime shared:9 - vfat /dev/loop0 rw,fmask=0022\n"
    "41 22 0:52 / /media/fuse rw,nosuid,nodev shared:10 - fuseblk /dev/sdb1 rw,user_id=0\n"
    "42 22 0:53 / /media/fat rw,nosuid master:3 unbindable - fuse.fusefat /tmp/s.img rw\n"
    "43 22 7:0 / /media/again rw,relatime - msdos /dev/loop0p1 rw\n";

TEST(MountTable, FindsTheLastMountOfADeviceWithItsTypeAndSource) {
    struct Case {
        unsigned major, minor;
        const char* type;  // nullptr: not mounted
        const char* source;
    };
    const std::vector<Case> cases = {
        {254, 0, "ext4", "/dev/vda"},
        {7, 0, "msdos", "/dev/loop0p1"},
        {0, 52, "fuseblk", "/dev/sdb1"},
        {0, 53, "fuse.fusefat", "/tmp/s.img"},
        {0, 5, nullptr, nullptr},
        {25, 40, nullptr, nullptr},  // 254:0 must not match 25:40 or the like
    };
    for (const Case& c : cases) {
        const auto mount = platform::posix::FindMount(kMountInfo, c.major, c.minor);
        ASSERT_EQ(mount.has_value(), c.type != nullptr) << c.major << ":" << c.minor;
        if (!mount) continue;
        EXPECT_EQ(mount->type, c.type);
        EXPECT_EQ(mount->source, c.source);
    }
}

TEST(MountTable, FileSystemsServedByAProcessAreToldByTheirType) {
    for (const char* type : {"fuse", "fuseblk", "fuse.fusefat", "fuse.sshfs"}) {
        EXPECT_TRUE(platform::posix::IsServedByProcess(type)) << type;
    }
    // fusectl is the kernel's own view of FUSE connections.
    for (const char* type : {"vfat", "exfat", "ext4", "fusectl", "fuse_", "tmpfs", ""}) {
        EXPECT_FALSE(platform::posix::IsServedByProcess(type)) << type;
    }
}

// A mount keeps its number while it is mounted and a stick mounted again in the same folder gets
// another, so that what the program keeps of a mount (whether a process serves it) is never taken
// for the next stick.
TEST(MountTable, EachMountHasANumberOfItsOwn) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    TempDir dir;
    const auto openFolder = [&](const std::string& relative) {
        return ::open((dir.Path() / relative).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    };
    std::filesystem::create_directories(dir.Path() / "stick");
    const int folder = openFolder(".");
    ASSERT_GE(folder, 0);
    const std::uint64_t here = platform::posix::UniqueMountId(folder);
    ::close(folder);
    if (here == 0) GTEST_SKIP() << "the system names no mount uniquely (Linux before 6.8)";

    std::vector<std::uint64_t> seen;
    for (int mount = 0; mount < 3; ++mount) {
        ASSERT_EQ(::mount("tmpfs", (dir.Path() / "stick").c_str(), "tmpfs", 0, "size=1m"), 0);
        std::filesystem::create_directories(dir.Path() / "stick/sub");
        const int root = openFolder("stick");
        const int sub = openFolder("stick/sub");
        seen.push_back(platform::posix::UniqueMountId(root));
        EXPECT_EQ(platform::posix::UniqueMountId(sub), seen.back());
        ::close(root);
        ::close(sub);
        ASSERT_EQ(::umount2((dir.Path() / "stick").c_str(), MNT_DETACH), 0);
    }
    EXPECT_NE(seen[0], here);
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_NE(seen[0], seen[2]);
}

TEST(FileSystemType, FatIsToldFromExFatAndOthers) {
    struct Case {
        const char* type;
        const char* source;
        bool fat;
    };
    const std::vector<Case> cases = {
        {"vfat", "/dev/sdb1", true},
        {"msdos", "/dev/sdb1", true},
        {"FAT32", "", true},
        {"FAT", "", true},
        {"fuse.fusefat", "s.img", true},
        {"fuseblk", "fusefat", true},
        {"fuseblk", "/dev/sdb1", false},
        {"fuse.exfat", "/dev/sdb1", false},
        {"fuseblk", "exfat", false},
        {"exfat", "/dev/sdb1", false},
        {"exFAT", "", false},
        {"NTFS", "", false},
        {"ext4", "/dev/fat-disk", false},  // only a FUSE type is told by its source
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::IsFatFileSystem(c.type, c.source), c.fat) << c.type << " " << c.source;
    }
    EXPECT_EQ(platform::LargestFile(true), (std::uint64_t{4} << 30) - 1);
}

// An ext4 stick on a loop device: a file written and flushed through the file system stays in its
// cache, and the image behind the device is then changed. A cached read still sees the old bytes;
// the uncached reader sees what the device holds.
TEST(UncachedFile, ReadsWhatTheDeviceHoldsNotWhatTheCacheKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a loop device needs root";
    const std::string mkfs = FindProgram("mkfs.ext4");
    const std::string mount = FindProgram("mount");
    if (mkfs.empty() || mount.empty()) GTEST_SKIP() << "mkfs.ext4 or mount is not installed";
    TempDir dir;
    const std::filesystem::path image = dir.Path() / "stick.img";
    const std::filesystem::path stick = dir.Path() / "stick";
    std::filesystem::create_directories(stick);
    std::ofstream(image, std::ios::binary);
    std::filesystem::resize_file(image, 16 << 20);
    ASSERT_TRUE(RunCommand({mkfs, "-q", "-F", image.string()}).Ok());
    const CommandResult mounted = RunCommand({mount, "-o", "loop", image.string(), stick.string()});
    if (!mounted.Ok()) GTEST_SKIP() << "cannot mount the image: " << mounted.output;
    struct Unmount {
        std::filesystem::path folder;
        ~Unmount() { ::umount2(folder.c_str(), MNT_DETACH); }
    } unmount{stick};

    // Two and a half blocks of bytes found nowhere else on the image.
    std::string bytes(5 * platform::UncachedFile::kBlockSize / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131) >> 3);
    const std::string marker = "QUINTREL-" + std::to_string(::getpid()) + "-LAST-BLOCK";
    bytes.replace(bytes.size() - 1000, marker.size(), marker);
    {
        const int fd = ::open((stick / "file.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ASSERT_EQ(::fsync(fd), 0);
        ::close(fd);
    }
    // The device's copy of the marker gets one byte changed, behind the file system's back.
    const std::string content = TempDir::ReadFile(image);
    const std::size_t at = content.find(marker);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(content.find(marker, at + 1), std::string::npos);
    {
        const int fd = ::open(image.c_str(), O_WRONLY);
        ASSERT_EQ(::pwrite(fd, "q", 1, static_cast<off_t>(at)), 1);
        ::close(fd);
    }
    std::string changed = bytes;
    changed[bytes.size() - 1000] = 'q';

    EXPECT_EQ(TempDir::ReadFile(stick / "file.bin"), bytes);  // the cache kept the old bytes
    platform::File written;
    ASSERT_TRUE(written.Open((stick / "file.bin").string(), platform::File::Mode::Read));
    platform::UncachedFile reader;
    ASSERT_TRUE(reader.Open(written));
    std::string read;
    for (std::size_t n = platform::UncachedFile::kBlockSize;
         n == platform::UncachedFile::kBlockSize;) {
        n = reader.ReadBlock();
        read.append(reinterpret_cast<const char*>(reader.Data()), n);
    }
    EXPECT_EQ(read.size(), changed.size());
    EXPECT_TRUE(read == changed) << "the uncached reader did not see the device's bytes";
}

}  // namespace
