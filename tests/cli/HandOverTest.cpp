// `quintrel` given a command hands it to quintrel-cli in its own folder: run from a folder of
// their own, the programs find each other and the settings file there, and a `quintrel` without
// quintrel-cli beside it says so instead of opening its window.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/RunningProgram.h"
#include "support/TestPackage.h"

namespace {

namespace fs = std::filesystem;

// The programs copied into a folder of their own.
class ProgramFolder {
public:
    void Add(const char* program) const {
        fs::copy_file(program, folder_.Path() / fs::path(program).filename());
    }
    std::string Program() const { return (folder_.Path() / "quintrel").string(); }
    const TempDir& Folder() const { return folder_; }

private:
    TempDir folder_;
};

TEST(HandOver, CommandsRunBesideTheProgramWithItsStoredLanguage) {
    ProgramFolder programs;
    for (const char* program : {QUINTREL_PROGRAM, QUINTREL_CLI_PROGRAM, QUINTREL_COPY_PROGRAM})
        programs.Add(program);
    programs.Folder().Write("quintrel.ini", "[LANGUAGE]\nSLCT_LANG=2\n");
    const PackageFixture package(2, 1000);
    TempDir stick;

    RunningProgram program({programs.Program(), "copy", "--any-folder", "--package",
                            package.Folder(), stick.Path().string()});
    EXPECT_EQ(program.Wait(), 0);
    // The package named first, then the result, and below it the package written: the same; all of
    // it, the tally too, in the stored language.
    const std::vector<std::string>& lines = program.Lines();
    ASSERT_GE(lines.size(), 4u);
    ASSERT_TRUE(lines.front().starts_with("Paket ")) << lines.front();
    EXPECT_EQ(lines[lines.size() - 3],
              "E:\\ " + stick.Path().string() + ": Kopieren abgeschlossen wurde.");
    EXPECT_EQ(lines[lines.size() - 2], "    Paket " + lines.front().substr(6, 16));
    EXPECT_EQ(lines.back(),
              "Geschriebene USB-Sticks: 1 abgeschlossen, 0 fehlgeschlagen, 0 angehalten.");
    EXPECT_TRUE(package.IsCopiedTo(stick.Path()));
}

TEST(HandOver, WithoutTheTerminalProgramACommandFailsAndSaysWhy) {
    ProgramFolder programs;
    programs.Add(QUINTREL_PROGRAM);
    // Standard error into the output that the test reads; no display, as in a terminal.
    RunningProgram program({"/bin/sh", "-c", "unset DISPLAY WAYLAND_DISPLAY; exec \"$0\" list 2>&1",
                            programs.Program()});
    EXPECT_EQ(program.Wait(), 1);
    ASSERT_EQ(program.Lines().size(), 1u);
    EXPECT_EQ(program.Lines()[0], "quintrel: cannot run a command: cannot start " +
                                      (programs.Folder().Path() / "quintrel-cli").string() +
                                      ": No such file or directory");
}

}  // namespace
