// One stick, one run: the copy run holds the stick it writes (its folder opened once and locked
// against every other run), reaches it only through that folder, and fails before writing what
// it can know will fail.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "faults/DuringTheCopyRun.h"
#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"
#include "support/BlockPattern.h"
#include "support/Command.h"
#include "support/CopyRun.h"
#include "support/HangGuard.h"
#include "support/SpecialFiles.h"
#include "support/TestPackage.h"
#include "support/TmpfsMount.h"

namespace {

namespace fs = std::filesystem;

using StickHoldTest = CopyRunTest;

// What the run would fail on later, found before it writes: the old manifest stays, the entry it
// met is left as it was, no file of the package is written.
TEST_F(StickHoldTest, FailsBeforeWritingOnEntriesItWouldNotWriteThrough) {
    struct Case {
        const char* what;
        std::string listed;
        std::function<bool(const fs::path& stick, const fs::path& outside)> make;
        std::string message;
    };
    const fs::path outside = drive_.Path() / "outside";
    const std::string staleFailure = "Copying verup.inf is failed.";
    const std::vector<Case> cases = {
        {"verup.tmp is a FIFO", "b.bin",
         [](const fs::path& stick, const fs::path&) {
             MakeFifo(stick / "verup.tmp");
             return true;
         },
         staleFailure},
        {"verup.tmp is a link", "b.bin",
         [](const fs::path& stick, const fs::path& out) {
             fs::create_symlink(out / "secret.txt", stick / "verup.tmp");
             return true;
         },
         staleFailure},
        {"verup.tmp is read-only", "b.bin",
         [](const fs::path& stick, const fs::path&) {
             std::ofstream(stick / "verup.tmp") << "stale";
             fs::permissions(stick / "verup.tmp", fs::perms::owner_read);
             return true;
         },
         staleFailure},
        {"verup.tmp is a folder", "b.bin",
         [](const fs::path& stick, const fs::path&) {
             return fs::create_directory(stick / "verup.tmp");
         },
         staleFailure},
        {"a folder on the way is a link", "sub\\deeper\\b.bin",
         [](const fs::path& stick, const fs::path& out) {
             fs::create_directories(out / "deeper");
             fs::create_symlink(out, stick / "sub");
             return true;
         },
         "Copying sub\\deeper\\b.bin is failed."},
        {"a folder below a folder on the way is a link", "sub\\deeper\\b.bin",
         [](const fs::path& stick, const fs::path& out) {
             fs::create_directory(stick / "sub");
             fs::create_symlink(out, stick / "sub" / "deeper");
             return true;
         },
         "Copying sub\\deeper\\b.bin is failed."},
    };
    const HangGuard guard(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshStart();
        fs::remove_all(outside);
        fs::remove_all(app_.Path() / "PROG");
        drive_.Write("outside/secret.txt", "secret");
        drive_.Write("stick/verup.inf", "older manifest");
        WritePackage(app_, {{"a.bin", "a"}, {c.listed, "new"}});
        ASSERT_TRUE(c.make(Stick(), outside));
        const auto type = fs::symlink_status(Stick() / "verup.tmp").type();
        const auto outsideEntries = std::distance(fs::recursive_directory_iterator(outside), {});

        EXPECT_EQ(Run(), 0);
        ExpectOneMessage(c.message, MB_ICONWARNING);
        EXPECT_EQ(OnStick("verup.inf"), "older manifest");
        EXPECT_FALSE(fs::exists(Stick() / "a.bin"));
        // The clean-up removes no verup.tmp that this run did not make.
        EXPECT_EQ(fs::symlink_status(Stick() / "verup.tmp").type(), type);
        EXPECT_EQ(drive_.Read("outside/secret.txt"), "secret");
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(outside), {}), outsideEntries);
    }
}

// A file the package replaces gives back the units it holds, not its length: a sparse file of a
// mebibyte on a small stick holds nearly nothing, and the package does not fit.
TEST_F(StickHoldTest, SparseFileOnTheStickGivesBackOnlyTheUnitsItHolds) {
    TmpfsMount stick(Stick(), "256k");
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    drive_.Write("stick/verup.inf", "older manifest");
    {
        const int fd = ::open((Stick() / "big.bin").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, 1 << 20), 0);
        ::close(fd);
    }
    const std::uint64_t free = fs::space(Stick()).available;
    WritePackage(app_, {{"a.bin", "a"}, {"big.bin", Pattern(free + 64 * 1024)}});

    EXPECT_EQ(Run(), 0);
    ExpectOneMessage("Disk full while accessing E:\\big.bin", MB_ICONERROR);
    EXPECT_EQ(OnStick("verup.inf"), "older manifest");
    EXPECT_FALSE(fs::exists(Stick() / "a.bin"));
    EXPECT_EQ(fs::file_size(Stick() / "big.bin"), std::uintmax_t{1} << 20);
}

#ifdef QUINTREL_COPY
// The window holds the stick while it writes it: a terminal copy onto the same stick, started
// meanwhile, fails at once, before writing anything, and says why; the window's run completes.
TEST_F(StickHoldTest, TerminalCopyOntoTheStickTheWindowWritesFailsAtOnce) {
    TempDir otherPackage;
    WritePackage(otherPackage, {{"other.bin", "other"}});
    WritePackage(app_, {{"a.bin", Pattern(4096)}});
    CommandResult terminal;
    DuringTheCopyRun([&] {
        terminal = RunCommand(
            {QUINTREL_COPY, "--package", otherPackage.Path().string(), Stick().string()});
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(terminal.status, 1);
    EXPECT_NE(terminal.output.find("Copying verup.inf is failed."), std::string::npos)
        << terminal.output;
    EXPECT_NE(terminal.output.find("Another copy is writing this stick."), std::string::npos)
        << terminal.output;
    EXPECT_FALSE(fs::exists(Stick() / "other.bin"));
    EXPECT_EQ(OnStick("verup.inf"), app_.Read("PROG/verup.inf"));
    EXPECT_EQ(OnStick("a.bin"), Pattern(4096));
}
#endif

// The stick's folder swapped for a link to another folder, over and over, while runs write it:
// the runs reach the stick only through the folder they opened at their start, so nothing
// outside the stick is ever written or removed. A run that meets the link at a file's check
// fails; once the folder is back for good, a run completes.
TEST_F(StickHoldTest, FolderSwappedForALinkDuringRunsTouchesNothingOutside) {
    const fs::path other = drive_.Path() / "other";
    const fs::path parked = drive_.Path() / "parked";
    drive_.Write("other/verup.inf", "someone else's manifest");
    PackageFiles files;
    for (int i = 0; i < 8; ++i) files.push_back({"f" + std::to_string(i) + ".bin", Pattern(20000)});
    WritePackage(app_, files);
    const HangGuard guard(120);
    for (int run = 0; run < 15; ++run) {
        FreshPlatform();
        std::atomic<bool> done{false};
        std::thread swapper;
        DuringTheCopyRun([&] {
            swapper = std::thread([&] {
                while (!done) {
                    fs::rename(Stick(), parked);
                    fs::create_symlink(other, Stick());
                    std::this_thread::sleep_for(std::chrono::microseconds(300));
                    fs::remove(Stick());
                    fs::rename(parked, Stick());
                    std::this_thread::sleep_for(std::chrono::microseconds(300));
                }
            });
        });
        const std::intptr_t result = Run();
        done = true;
        if (swapper.joinable()) swapper.join();
        EXPECT_TRUE(result == IDOK || result == 0);
        EXPECT_EQ(drive_.Read("other/verup.inf"), "someone else's manifest");
        EXPECT_EQ(std::distance(fs::directory_iterator(other), {}), 1);
    }
    FreshPlatform();
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(OnStick("verup.inf"), app_.Read("PROG/verup.inf"));
}

}  // namespace
