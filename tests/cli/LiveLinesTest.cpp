// `quintrel copy` on a terminal (a pseudo-terminal from `script`): live lines redrawn in place with
// the file, a bar and the percent, then one result line per drive.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/RunningProgram.h"
#include "support/TestPackage.h"

namespace {

TEST(LiveLines, ATerminalGetsLinesRedrawnInPlaceAndTheResults) {
    if (!std::filesystem::exists("/usr/bin/script")) GTEST_SKIP() << "needs script (util-linux)";
    // A redraw (every 200 ms) must catch a stick in the middle of a file; on a machine that
    // copies the smaller package before the first redraw, the larger one is tried.
    bool namedAFile = false;
    std::string lastRedraw;  // told when no redraw named a file
    for (const std::size_t mebibytes : {24, 96}) {
        SCOPED_TRACE(std::to_string(mebibytes) + " MiB a file");
        const PackageFixture package(4, BytesThatTakeAWhile(mebibytes * 1024 * 1024));
        TempDir sticks;
        const auto a = sticks.Path() / "a", b = sticks.Path() / "b";
        std::filesystem::create_directory(a);
        std::filesystem::create_directory(b);
        // Wide enough that no line is shortened: the name and the file stay whole in every
        // redraw.
        const std::string command = "stty cols 200 rows 50; exec " + std::string(QUINTREL_PROGRAM) +
                                    " copy --any-folder --package " + package.Folder() + " " +
                                    a.string() + " " + b.string();
        RunningProgram program({"/usr/bin/script", "-qec", command, "/dev/null"});
        EXPECT_EQ(program.Wait(), 0);
        std::string output;
        for (const std::string& line : program.Lines()) output += line + "\n";

        EXPECT_NE(output.find("\x1b[2A\x1b[J"), std::string::npos) << "no redraw of two lines";
        EXPECT_NE(output.find("[--"), std::string::npos) << output;
        EXPECT_NE(output.find("%"), std::string::npos) << output;
        EXPECT_NE(output.find("E:\\ " + a.string() + ": Copying was completed."),
                  std::string::npos);
        EXPECT_NE(output.find("F:\\ " + b.string() + ": Copying was completed."),
                  std::string::npos);
        EXPECT_TRUE(package.IsCopiedTo(a));
        EXPECT_TRUE(package.IsCopiedTo(b));
        namedAFile = output.find("E:\\ " + a.string() + "  writing DATA") != std::string::npos ||
                     output.find("F:\\ " + b.string() + "  writing DATA") != std::string::npos;
        if (namedAFile) break;
        // The last redraw that drew a bar, not the erase before the results.
        const std::size_t bar = output.rfind("[--");
        const std::size_t redraw = bar == std::string::npos ? bar : output.rfind("\x1b[J", bar);
        if (redraw != std::string::npos) lastRedraw = output.substr(redraw, 400);
    }
    EXPECT_TRUE(namedAFile) << "no redraw named the file being copied; the last one:\n"
                            << lastRedraw;
}

}  // namespace
