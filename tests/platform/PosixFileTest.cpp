#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/DriveMap.h"
#include "platform/File.h"
#include "platform/posix/HeldFolders.h"
#include "platform/posix/OpenBeneath.h"
#include "support/BlockPattern.h"
#include "support/HangGuard.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"

namespace {

using platform::File;
using platform::FileError;
using platform::FileErrorCause;

TEST(PosixFile, ReadsSeeksAndReportsLengthAndPosition) {
    TempDir dir;
    dir.Write("a.bin", "0123456789");
    File file;
    ASSERT_TRUE(file.Open(dir.ProgramPath() + "a.bin", File::Mode::Read));
    EXPECT_EQ(file.GetLength(), 10u);
    char buffer[4] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_EQ(file.Seek(2, File::SeekFrom::Current), 6u);
    EXPECT_EQ(file.Seek(100, File::SeekFrom::Begin), 100u);  // past the end is allowed
    EXPECT_EQ(file.Read(buffer, 4), 0u);
    EXPECT_THROW(file.Seek(-200, File::SeekFrom::Current), FileError);
    file.Close();
    file.Close();  // closing twice does nothing
    EXPECT_THROW(file.Read(buffer, 1), FileError);
}

// Reads and writes of any size, mixed with seeks, see the file as it is, although the system is
// asked for a first piece of 32 KiB and then whole pieces of 1 MiB.
TEST(PosixFile, SmallReadsWritesAndSeeksAcrossLargePieces) {
    TempDir dir;
    const std::string pattern = Pattern((5u << 19) + 77);  // 2.5 MiB and a ragged end
    File out;
    ASSERT_TRUE(out.Open(dir.ProgramPath() + "out.bin", File::Mode::CreateWrite));
    std::size_t at = 0;
    for (const std::size_t size : {std::size_t{3}, std::size_t{512}, std::size_t{2} << 20}) {
        out.Write(pattern.data() + at, size);
        at += size;
        EXPECT_EQ(out.GetPosition(), at);
        EXPECT_EQ(out.GetLength(), at);
    }
    while (at < pattern.size()) {
        const std::size_t size = std::min<std::size_t>(512, pattern.size() - at);
        out.Write(pattern.data() + at, size);
        at += size;
    }
    out.Close();  // without a flush: the gathered end is written all the same
    EXPECT_EQ(dir.Read("out.bin"), pattern);

    File in;
    ASSERT_TRUE(in.Open(dir.ProgramPath() + "out.bin", File::Mode::Read));
    std::string got(pattern.size(), '\0');
    EXPECT_EQ(in.Read(got.data(), 4), 4u);
    EXPECT_EQ(in.Seek(10, File::SeekFrom::Current), 14u);  // within the bytes read ahead
    EXPECT_EQ(in.Read(got.data() + 14, 2), 2u);
    EXPECT_EQ(in.GetPosition(), 16u);
    EXPECT_EQ(in.Seek(-12, File::SeekFrom::Current), 4u);  // back before them
    EXPECT_EQ(in.Read(got.data() + 4, 10), 10u);
    EXPECT_EQ(in.Seek((3u << 20) / 2, File::SeekFrom::Current), 14u + (3u << 20) / 2);
    EXPECT_EQ(in.Seek(16, File::SeekFrom::Begin), 16u);
    EXPECT_EQ(in.Read(got.data() + 16, 500), 500u);
    EXPECT_EQ(in.Read(got.data() + 516, pattern.size()), pattern.size() - 516);
    EXPECT_EQ(got, pattern);
    EXPECT_EQ(in.GetPosition(), pattern.size());
    EXPECT_EQ(in.GetLength(), pattern.size());
}

TEST(PosixFile, OpenFailsWithoutRaisingForMissingFilesFoldersAndFilesHeldOpen) {
    TempDir dir;
    dir.Write("held.bin", "keep me");
    File missing, folder, held, again, truncating;
    EXPECT_FALSE(missing.Open(dir.ProgramPath() + "none", File::Mode::Read));
    EXPECT_FALSE(folder.Open(dir.Path().string(), File::Mode::Read));
    EXPECT_FALSE(folder.Open(dir.Path().string(), File::Mode::CreateWrite));
    ASSERT_TRUE(held.Open(dir.ProgramPath() + "held.bin", File::Mode::Read));
    EXPECT_FALSE(again.Open(dir.ProgramPath() + "held.bin", File::Mode::Read));
    EXPECT_FALSE(truncating.Open(dir.ProgramPath() + "held.bin", File::Mode::CreateWrite));
    held.Close();
    EXPECT_EQ(dir.Read("held.bin"), "keep me");
    EXPECT_FALSE(missing.Open(dir.ProgramPath() + "no\\such\\folder.bin", File::Mode::CreateWrite));
}

TEST(PosixFile, CreateWriteTruncatesAndStoresEveryByte) {
    TempDir dir;
    dir.Write("out.bin", "old content that is longer");
    File file;
    ASSERT_TRUE(file.Open(dir.ProgramPath() + "out.bin", File::Mode::CreateWrite));
    file.Write("new", 3);
    file.Write("", 0);
    file.Flush();
    file.Close();
    EXPECT_EQ(dir.Read("out.bin"), "new");
}

TEST(PosixFile, FullDiskAndOtherFailuresAreToldApart) {
    TempDir dir;
    TmpfsMount disk(dir.Path() / "disk", "16k");
    if (!disk.Mounted()) GTEST_SKIP() << disk.Reason();
    // Written bytes are gathered before they reach the system: the full disk shows at the flush,
    // or at the close of a file that was not flushed, as a full disk all the same.
    const std::string block(64 * 1024, 'x');
    for (const bool flush : {true, false}) {
        File full;
        ASSERT_TRUE(full.Open(dir.ProgramPath() + "disk\\big.bin", File::Mode::CreateWrite));
        try {
            full.Write(block.data(), block.size());
            flush ? full.Flush() : full.Close();
            FAIL() << "64 KiB fitted on a 16 KiB disk";
        } catch (const FileError& error) {
            EXPECT_EQ(error.Cause(), FileErrorCause::DiskFull);
        }
        full.Close();
        EXPECT_FALSE(full.IsOpen());
    }
    File gone;
    ASSERT_TRUE(gone.Open(dir.ProgramPath() + "gone.bin", File::Mode::CreateWrite));
    std::filesystem::remove(dir.Path() / "gone.bin");
    try {
        gone.Flush();
        FAIL() << "flush of a removed file succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Cause(), FileErrorCause::Other);
    }
}

// Only regular files are opened, at once and without blocking: a device, a FIFO (which would wait
// for a writer or a reader), a socket, a folder or a link to one of them fails in either mode.
TEST(PosixFile, OpensOnlyRegularFilesWithoutWaiting) {
    const HangGuard guard(10);
    TempDir dir;
    dir.Write("real.bin", "real");
    MakeFifo(dir.Path() / "fifo");
    MakeSocket(dir.Path() / "socket");
    std::filesystem::create_directory(dir.Path() / "folder");
    std::filesystem::create_symlink(dir.Path() / "fifo", dir.Path() / "link-to-fifo");
    std::filesystem::create_symlink("/dev/zero", dir.Path() / "link-to-zero");
    std::filesystem::create_symlink(dir.Path() / "real.bin", dir.Path() / "link-to-real");
    for (const std::string& path : std::vector<std::string>{
             "/dev/null", "/dev/full", "/dev/zero", dir.ProgramPath() + "fifo",
             dir.ProgramPath() + "socket", dir.ProgramPath() + "folder",
             dir.ProgramPath() + "link-to-fifo", dir.ProgramPath() + "link-to-zero"}) {
        SCOPED_TRACE(path);
        File read, write;
        EXPECT_FALSE(read.Open(path, File::Mode::Read));
        EXPECT_FALSE(write.Open(path, File::Mode::CreateWrite));
    }
    // Outside a drive (the package) a link to a regular file is read.
    File link;
    ASSERT_TRUE(link.Open(dir.ProgramPath() + "link-to-real", File::Mode::Read));
    char buffer[4] = {};
    EXPECT_EQ(link.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "real");
}

TEST(PosixFile, RelativePathsNeverOpen) {
    TempDir dir;
    dir.Write("here.bin", "here");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    File read, write;
    EXPECT_FALSE(read.Open("here.bin", File::Mode::Read));
    EXPECT_FALSE(write.Open("PROG\\new.bin", File::Mode::CreateWrite));
    std::filesystem::current_path(before);
    EXPECT_EQ(dir.Read("here.bin"), "here");
}

// A stick whose entries lead elsewhere: the drive's folder E: holds links and a folder link;
// nothing outside it is opened, created or changed, whichever mode.
class StickEntries : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Stick());
        platform::DriveMap::Instance().Map('E', Stick().string());
        dir_.Write("outside/secret.txt", "secret");
        dir_.Write("stick/other.txt", "other");
        Link(Outside() / "secret.txt", "to-outside");
        Link(Stick() / "other.txt", "to-stick");
        Link("other.txt", "relative-to-stick");
        Link(Outside() / "new.txt", "dangling");
        Link(Outside(), "folder-link");
    }
    void TearDown() override { platform::DriveMap::Instance().Unmap('E'); }

    std::filesystem::path Stick() const { return dir_.Path() / "stick"; }
    std::filesystem::path Outside() const { return dir_.Path() / "outside"; }
    void Link(const std::filesystem::path& target, const std::string& name) const {
        std::filesystem::create_symlink(target, Stick() / name);
    }
    void ExpectNothingChanged() const {
        EXPECT_EQ(dir_.Read("outside/secret.txt"), "secret");
        EXPECT_EQ(dir_.Read("stick/other.txt"), "other");
        EXPECT_FALSE(dir_.Exists("outside/new.txt"));
        EXPECT_FALSE(dir_.Exists("outside/x.txt"));
    }

    // Relative paths below the stick's folder that must not open.
    static std::vector<std::string> Hostile() {
        return {"to-outside",
                "to-stick",
                "relative-to-stick",
                "dangling",
                "folder-link/x.txt",
                "folder-link/secret.txt",
                "../outside/secret.txt",
                "./folder-link/x.txt"};
    }

    TempDir dir_;
};

TEST_F(StickEntries, FileOpensNoLinkOnADriveInEitherMode) {
    for (const std::string& name : Hostile()) {
        SCOPED_TRACE(name);
        File write, read;
        std::string path = "E:\\" + name;
        std::replace(path.begin(), path.end(), '/', '\\');
        EXPECT_FALSE(write.Open(path, File::Mode::CreateWrite));
        EXPECT_FALSE(read.Open(path, File::Mode::Read));
    }
    ExpectNothingChanged();
    File plain;
    EXPECT_TRUE(plain.Open("E:\\sub.bin", File::Mode::CreateWrite));
}

// Both ways of opening beneath a folder: the kernel's, and the walk that stands in for it on
// kernels without openat2.
TEST_F(StickEntries, BothWaysOfOpeningBeneathRefuseLinksAndParents) {
    using Opener = int (*)(int, std::string_view, int, mode_t);
    const std::pair<const char*, Opener> ways[] = {
        {"in the kernel", platform::posix::OpenBeneathInKernel},
        {"by components", platform::posix::OpenBeneathByComponents},
    };
    std::filesystem::create_directory(Stick() / "sub");
    const int root = ::open(Stick().c_str(), O_PATH | O_DIRECTORY);
    ASSERT_GE(root, 0);
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        const int probe = open(root, "sub/made.txt", O_WRONLY | O_CREAT, 0644);
        if (probe < 0 && errno == ENOSYS) {
            std::printf("skipped: openat2 is not in this kernel\n");
            continue;
        }
        EXPECT_GE(probe, 0) << std::strerror(errno);
        ::close(probe);
        const int again = open(root, "/./sub//made.txt", O_RDONLY, 0);
        EXPECT_GE(again, 0) << std::strerror(errno);
        ::close(again);
        for (const std::string& name : Hostile()) {
            SCOPED_TRACE(name);
            EXPECT_EQ(open(root, name, O_WRONLY | O_CREAT, 0644), -1);
            EXPECT_EQ(open(root, name, O_RDONLY, 0), -1);
            EXPECT_EQ(open(root, name, O_PATH, 0), -1);
        }
        EXPECT_EQ(open(root, "", O_RDONLY, 0), -1);
    }
    ::close(root);
    ExpectNothingChanged();
    EXPECT_TRUE(dir_.Exists("stick/sub/made.txt"));
}

// A file moved away and a link to it put in its place is no longer on the stick under its name.
TEST_F(StickEntries, FlushFailsWhenALinkTookTheFilesPlace) {
    File file;
    ASSERT_TRUE(file.Open("E:\\moved.bin", File::Mode::CreateWrite));
    file.Write("data", 4);
    std::filesystem::rename(Stick() / "moved.bin", Outside() / "moved.bin");
    Link(Outside() / "moved.bin", "moved.bin");
    EXPECT_THROW(file.Flush(), FileError);
}

// A second program writing to a file that a first one holds gets no access, as Windows' sharing
// rules give none: the first program's data is neither truncated nor mixed.
TEST_F(StickEntries, SecondProgramCannotOpenAFileTheFirstHolds) {
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        File file;
        const bool opened = file.Open("E:\\held.bin", File::Mode::CreateWrite);
        if (opened) {
            file.Write("first program", 13);
            file.Flush();
        }
        char byte = opened ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(done[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    File write, read;
    EXPECT_FALSE(write.Open("E:\\held.bin", File::Mode::CreateWrite));
    EXPECT_FALSE(read.Open("E:\\held.bin", File::Mode::Read));
    EXPECT_EQ(dir_.Read("stick/held.bin"), "first program");
    (void)!::write(done[1], &byte, 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(write.Open("E:\\held.bin", File::Mode::CreateWrite));
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

TEST(PosixFile, FlushOfAFileWhoseFolderIsGoneFails) {
    TempDir dir;
    File file;
    ASSERT_TRUE(file.Open(dir.ProgramPath() + "gone.bin", File::Mode::CreateWrite));
    file.Write("data", 4);
    std::filesystem::remove(dir.Path() / "gone.bin");
    EXPECT_THROW(file.Flush(), FileError);
}

// A stick pulled after its folder was pinned: the mount point left behind is a plain folder, and
// a file opened for the stick must not land in it. Unpinned, the same open would.
TEST(PosixFile, FilesOfAPulledPinnedStickNeverLandInTheFolderItLeaves) {
    TempDir dir;
    const std::filesystem::path folder = dir.Path() / "stick";
    TmpfsMount stick(folder, "1m");
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    platform::DriveMap::Instance().Map('E', folder.string());
    ASSERT_TRUE(platform::posix::PinFolder(folder.string()));
    File file;
    ASSERT_TRUE(file.Open("E:\\ON-STICK.BIN", File::Mode::CreateWrite));
    file.Close();
    EXPECT_TRUE(platform::posix::PinnedFolderIsThere(folder.string()));

    stick.Pull();
    EXPECT_FALSE(platform::posix::PinnedFolderIsThere(folder.string()));
    EXPECT_FALSE(file.Open("E:\\PULLED.BIN", File::Mode::CreateWrite));
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    platform::posix::UnpinFolder(folder.string());
    EXPECT_TRUE(file.Open("E:\\UNPINNED.BIN", File::Mode::CreateWrite));
    file.Close();
    EXPECT_TRUE(std::filesystem::exists(folder / "UNPINNED.BIN"));
    platform::DriveMap::Instance().Unmap('E');
}

}  // namespace
