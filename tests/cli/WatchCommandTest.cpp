// `quintrel watch` with folder drives (QUINTREL_DRIVE_FOLDERS) appearing and disappearing: each one
// that appears is written at once, one removed mid-run fails, Ctrl+C ends the watch.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "cli/RunningProgram.h"
#include "support/TestPackage.h"

namespace {

namespace fs = std::filesystem;

// Removes a folder that a copy may still be writing into.
void RemoveWhileWritten(const fs::path& folder) {
    std::error_code error;
    while (fs::exists(folder)) fs::remove_all(folder, error);
}

TEST(WatchCommand, WritesEachStickThatArrivesAndReportsOnePulledMidRun) {
    // Files large enough to be pulled in the middle of: the blocks reach the system a megabyte at a
    // time, so a small file is written before the test can pull its stick.
    const PackageFixture package(4, BytesThatTakeAWhile(64 * 1024 * 1024));
    TempDir sticks;
    const fs::path a = sticks.Path() / "a", b = sticks.Path() / "b", early = sticks.Path() / "c";
    fs::create_directory(early);
    RunningProgram watch(
        {QUINTREL_PROGRAM, "watch", "--package", package.Folder()},
        {"QUINTREL_DRIVE_FOLDERS=" + a.string() + ":" + b.string() + ":" + early.string()});
    ASSERT_TRUE(watch.WaitForLine("Waiting for sticks"));

    // The stick present at the start (E:) is left alone; a arrives as F:.
    fs::create_directory(a);
    ASSERT_TRUE(watch.WaitForLine("F:\\ " + a.string() + ": Copying was completed."));
    EXPECT_TRUE(package.IsCopiedTo(a));
    EXPECT_TRUE(fs::is_empty(early));

    // a leaves and comes back: written again, under the letter it gets now.
    RemoveWhileWritten(a);
    fs::create_directory(b);
    ASSERT_TRUE(watch.WaitForLine("F:\\ " + b.string() + ": DATA2.BIN"));
    RemoveWhileWritten(b);
    ASSERT_TRUE(watch.WaitForLine("F:\\ " + b.string() + ": Copying DATA2.BIN is failed."));
    fs::create_directory(a);
    ASSERT_TRUE(watch.WaitForLine("F:\\ " + a.string() + ": Copying was completed."));
    EXPECT_TRUE(package.IsCopiedTo(a));
    EXPECT_FALSE(fs::exists(b));

    watch.Signal(SIGINT);
    EXPECT_EQ(watch.Wait(), 1);
    EXPECT_EQ(watch.Lines().back(), "Sticks written: 2 completed, 1 failed, 0 stopped.");
}

// Sticks present at the start keep their letters; one more than the letters E to Z can name is
// not written, and watch says so.
TEST(WatchCommand, AStickBeyondTheLastLetterIsToldNotWritten) {
    const PackageFixture package(1, 1000);
    TempDir sticks;
    std::string folders;
    for (char letter = 'E'; letter <= 'Z'; ++letter) {
        const fs::path present = sticks.Path() / std::string(1, letter);
        fs::create_directory(present);
        folders += present.string() + ":";
    }
    const fs::path late = sticks.Path() / "late";
    RunningProgram watch({QUINTREL_PROGRAM, "watch", "--package", package.Folder()},
                         {"QUINTREL_DRIVE_FOLDERS=" + folders + late.string()});
    ASSERT_TRUE(watch.WaitForLine("Waiting for sticks"));
    fs::create_directory(late);
    const std::string notice = "quintrel: " + late.string() +
                               " is not written: every drive letter from E: to Z: is taken by "
                               "another stick.";
    EXPECT_TRUE(watch.WaitForLine(notice));
    // The folder's watch reports its arrival as more than one change: the notice comes once.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    watch.Signal(SIGINT);
    EXPECT_EQ(watch.Wait(), 0);
    EXPECT_EQ(std::count(watch.Lines().begin(), watch.Lines().end(), notice), 1);
    EXPECT_TRUE(fs::is_empty(late));
}

TEST(WatchCommand, InterruptWithEveryStickCompletedExitsWithZero) {
    const PackageFixture package(1, 1000);
    TempDir sticks;
    const fs::path a = sticks.Path() / "a";
    RunningProgram watch({QUINTREL_PROGRAM, "watch", "--package", package.Folder()},
                         {"QUINTREL_DRIVE_FOLDERS=" + a.string()});
    ASSERT_TRUE(watch.WaitForLine("Waiting for sticks"));
    fs::create_directory(a);
    ASSERT_TRUE(watch.WaitForLine("E:\\ " + a.string() + ": Copying was completed."));
    watch.Signal(SIGINT);
    EXPECT_EQ(watch.Wait(), 0);
}

}  // namespace
