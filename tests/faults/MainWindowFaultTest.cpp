// The main window's Copy command against a stick that fills up or is pulled during the run: the
// copy's message, then "Media writing could not be completed.", and a window that goes on working.

#include <filesystem>
#include <string>
#include <vector>

#include "faults/DuringTheCopyRun.h"
#include "support/MainWindowFixture.h"
#include "support/TestPackage.h"
#include "support/TmpfsMount.h"

namespace {

const std::string kNotCompleted = "Media writing could not be completed.";

std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : headless::MessageBoxes()) texts.push_back(box.text);
    return texts;
}

class MainWindowFaultTest : public MainWindowTest {};

TEST_F(MainWindowFaultTest, FullStickFailsThenCopiesOnceThereIsRoom) {
    const std::string e = AddDrive('E');
    TmpfsMount stick(e, "64k");
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    WritePackage(dir_,
                 {{"a.bin", std::string(8192, 'a')}, {"big.bin", std::string(200 << 10, 'b')}});

    ui::CQuintrelDlg window;
    Run(window, lang::LNG_EN, [&] {
        headless::ClickButton(window, IDC_COPY);
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Disk full while accessing E:\\big.bin",
                                                        kNotCompleted}));
        // The run knew before it began that the package does not fit, and wrote nothing.
        EXPECT_TRUE(std::filesystem::is_empty(e));

        dir_.Write("PROG/big.bin", "fits now");
        EXPECT_EQ(ListedLetters(window), "E");
        headless::ClickButton(window, IDC_COPY);
        EXPECT_EQ(BoxTexts().back(), "Copying was completed.");
        EXPECT_EQ(TempDir::ReadFile(e + "/big.bin"), "fits now");
    });
}

TEST_F(MainWindowFaultTest, PulledStickFailsAndLeavesItOffTheRebuiltListThatStillWorks) {
    const std::string e = AddDrive('E');
    const std::string g = AddDrive('G');
    WritePackage(dir_, SamplePackageFiles());

    ui::CQuintrelDlg window;
    Run(window, lang::LNG_EN, [&] {
        DuringTheCopyRun([&] {
            std::filesystem::remove_all(e);
            headless::RemoveDrive('E');
        });
        headless::ClickButton(window, IDC_COPY);
        EXPECT_EQ(BoxTexts(),
                  (std::vector<std::string>{"Copying verup.inf is failed.", kNotCompleted}));
        EXPECT_EQ(ListedLetters(window), "G");

        headless::ClickButton(window, IDC_COPY);
        EXPECT_EQ(BoxTexts().back(), "Copying was completed.");
        EXPECT_TRUE(std::filesystem::exists(g + "/verup.inf"));
    });
}

}  // namespace
