#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/File.h"
#include "support/TempDir.h"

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
    File full;
    ASSERT_TRUE(full.Open("/dev/full", File::Mode::CreateWrite));
    try {
        full.Write("x", 1);
        FAIL() << "write to /dev/full succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Cause(), FileErrorCause::DiskFull);
        EXPECT_EQ(error.SystemError(), ENOSPC);
    }
    File null;
    ASSERT_TRUE(null.Open("/dev/null", File::Mode::CreateWrite));
    null.Write("x", 1);
    try {
        null.Flush();  // a character device cannot be synchronised
        FAIL() << "fsync of /dev/null succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Cause(), FileErrorCause::Other);
    }
}

TEST(PosixFile, FlushOfAFileWhoseFolderIsGoneFails) {
    TempDir dir;
    File file;
    ASSERT_TRUE(file.Open(dir.ProgramPath() + "gone.bin", File::Mode::CreateWrite));
    file.Write("data", 4);
    std::filesystem::remove(dir.Path() / "gone.bin");
    EXPECT_THROW(file.Flush(), FileError);
}

}  // namespace
