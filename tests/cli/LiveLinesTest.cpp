// `quintrel copy` on a terminal (a pseudo-terminal from `script`): live lines redrawn in place with
// the file, a bar and the percent, then one result line per drive.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/RunningProgram.h"
#include "support/TestPackage.h"

namespace {

TEST(LiveLines, ATerminalGetsLinesRedrawnInPlaceAndTheResults) {
    if (!std::filesystem::exists("/usr/bin/script")) GTEST_SKIP() << "needs script (util-linux)";
    // Large enough that a redraw (every 200 ms) catches a stick in the middle of a file.
    const PackageFixture package(4, BytesThatTakeAWhile(24 * 1024 * 1024));
    TempDir sticks;
    const auto a = sticks.Path() / "a", b = sticks.Path() / "b";
    std::filesystem::create_directory(a);
    std::filesystem::create_directory(b);
    const std::string command = std::string(QUINTREL_PROGRAM) + " copy --any-folder --package " +
                                package.Folder() + " " + a.string() + " " + b.string();
    RunningProgram program({"/usr/bin/script", "-qec", command, "/dev/null"});
    EXPECT_EQ(program.Wait(), 0);
    std::string output;
    for (const std::string& line : program.Lines()) output += line + "\n";

    EXPECT_NE(output.find("\x1b[2A\x1b[J"), std::string::npos) << "no redraw of two lines";
    const bool named_a_file = output.find("E:\\ " + a.string() + "  DATA") != std::string::npos ||
                              output.find("F:\\ " + b.string() + "  DATA") != std::string::npos;
    EXPECT_TRUE(named_a_file) << output;
    EXPECT_NE(output.find("[--"), std::string::npos) << output;
    EXPECT_NE(output.find("%"), std::string::npos) << output;
    EXPECT_NE(output.find("E:\\ " + a.string() + ": Copying was completed."), std::string::npos);
    EXPECT_NE(output.find("F:\\ " + b.string() + ": Copying was completed."), std::string::npos);
    EXPECT_TRUE(package.IsCopiedTo(a));
    EXPECT_TRUE(package.IsCopiedTo(b));
}

}  // namespace
