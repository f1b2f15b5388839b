// `quintrel copy` onto several sticks at once, the real programs run as child processes: each stick
// that fails (full, write-protected, pulled, interrupted) fails on its own, the others complete.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "cli/RunningProgram.h"
#include "support/TestPackage.h"
#include "support/TmpfsMount.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMiB = 1024 * 1024;

std::string Root(char letter, const fs::path& folder) {
    return std::string{letter, ':', '\\', ' '} + folder.string();
}

// The last line of the results (the last `results` lines) that begins with the drive's name, or
// with `below`, the indented line below it.
std::string ResultOf(const RunningProgram& program, const std::string& name, std::size_t results,
                     bool below = false) {
    const auto& lines = program.Lines();
    // From the end: a file line of the drive may come just before the results.
    for (std::size_t i = lines.size();
         i-- > (lines.size() >= results ? lines.size() - results : 0);) {
        if (!lines[i].starts_with(name + ": ")) continue;
        if (!below) return lines[i].substr(name.size() + 2);
        return i + 1 < lines.size() && lines[i + 1].starts_with("    ") ? lines[i + 1].substr(4)
                                                                        : "(no line below)";
    }
    return "(no result line)";
}

TEST(CopyCommand, FullWriteProtectedAndPulledSticksFailWhileTheOthersComplete) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount tmpfs sticks";
    const PackageFixture package(6, 4 * kMiB);
    TempDir sticks;
    const fs::path ok = sticks.Path() / "ok", full = sticks.Path() / "full",
                   protectedStick = sticks.Path() / "protected", pulled = sticks.Path() / "pulled",
                   second = sticks.Path() / "second";
    TmpfsMount okMount(ok, "64m"), fullMount(full, "6m"), protectedMount(protectedStick, "64m"),
        pulledMount(pulled, "64m"), secondMount(second, "64m");
    if (!okMount.Mounted()) GTEST_SKIP() << okMount.Reason();
    ASSERT_TRUE(protectedMount.RemountReadOnly());

    RunningProgram program({QUINTREL_PROGRAM, "--language", "2", "copy", "--package",
                            package.Folder(), ok, full, protectedStick, pulled, second});
    ASSERT_TRUE(program.WaitForLine(Root('H', pulled) + ": DATA2.BIN"));
    pulledMount.Pull();
    EXPECT_EQ(program.Wait(), 1);

    // Five results, and below the full and the write-protected stick's what the terminal knows
    // more, below the pulled one's perhaps the system's word on the write.
    constexpr std::size_t kResultLines = 8;
    EXPECT_EQ(ResultOf(program, Root('E', ok), kResultLines), "Kopieren abgeschlossen wurde.");
    EXPECT_EQ(ResultOf(program, Root('I', second), kResultLines), "Kopieren abgeschlossen wurde.");
    EXPECT_TRUE(ResultOf(program, Root('F', full), kResultLines)
                    .starts_with("Disk full while accessing F:\\"));
    EXPECT_TRUE(ResultOf(program, Root('F', full), kResultLines, true)
                    .starts_with("The package takes 25.2 MB; the stick has "));
    EXPECT_TRUE(
        ResultOf(program, Root('G', protectedStick), kResultLines).ends_with(" is failed."));
    EXPECT_EQ(ResultOf(program, Root('G', protectedStick), kResultLines, true),
              "The stick is write-protected.");
    // The file being written when it was pulled, or the next one if the pull came between two.
    const std::string pulledResult = ResultOf(program, Root('H', pulled), kResultLines);
    EXPECT_TRUE(pulledResult == "Copying DATA2.BIN is failed." ||
                pulledResult == "Copying DATA3.BIN is failed.")
        << pulledResult;
    EXPECT_TRUE(package.IsCopiedTo(ok));
    EXPECT_TRUE(package.IsCopiedTo(second));
    // Nothing went beside the sticks, nor into the folder the pulled stick left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(sticks.Path()), fs::directory_iterator()), 5);
    EXPECT_TRUE(fs::is_empty(pulled));
}

TEST(CopyCommand, MissingTargetsAndFilesFailWithTheProgramsMessage) {
    const PackageFixture package(2, 1000);
    TempDir sticks;
    sticks.Write("file", "x");
    fs::create_directory(sticks.Path() / "ok");
    RunningProgram program({QUINTREL_PROGRAM, "--language", "0", "copy", "--package",
                            package.Folder(), (sticks.Path() / "missing").string(),
                            (sticks.Path() / "file").string(), (sticks.Path() / "ok").string()});
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_EQ(ResultOf(program, Root('E', sticks.Path() / "missing"), 3),
              "E:\\ is not accessible. The device is not ready.");
    EXPECT_EQ(ResultOf(program, Root('F', sticks.Path() / "file"), 3),
              "F:\\ is not accessible. The device is not ready.");
    EXPECT_EQ(ResultOf(program, Root('G', sticks.Path() / "ok"), 3), "Copying was completed.");
    EXPECT_FALSE(fs::exists(sticks.Path() / "missing"));
}

TEST(CopyCommand, InterruptEndsEveryCopyAfterItsCurrentBlock) {
    const PackageFixture package(4, 16 * kMiB);
    TempDir sticks;
    const fs::path a = sticks.Path() / "a", b = sticks.Path() / "b";
    fs::create_directory(a);
    fs::create_directory(b);
    RunningProgram program(
        {QUINTREL_PROGRAM, "copy", "--package", package.Folder(), a.string(), b.string()});
    ASSERT_TRUE(program.WaitForLine(Root('E', a) + ": DATA1.BIN"));
    program.Signal(SIGINT);
    EXPECT_EQ(program.Wait(), 130);
    // Each stopped, whether it was in a file or had not begun one, and holds no manifest.
    for (const fs::path& stick : {a, b}) {
        EXPECT_EQ(ResultOf(program, Root(stick == a ? 'E' : 'F', stick), 2),
                  "Stopped before the copy was complete.");
        EXPECT_FALSE(fs::exists(stick / "verup.inf"));
        EXPECT_FALSE(fs::exists(stick / "verup.tmp"));
    }
}

}  // namespace
