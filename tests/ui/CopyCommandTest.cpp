// The Copy command: the drive's test, the copy dialog, the outcome and the rebuilt drive list.

#include <filesystem>
#include <string>
#include <vector>

#include "support/MainWindowFixture.h"
#include "support/TestPackage.h"

namespace {

// The whole record is compared in the tests, and its text alone tells the retry test's handler
// which box it is answering.
const headless::MessageBoxRecord kNotAccessibleE{
    IDD_MAIN_DIALOG, "E:\\ is not accessible.\n\nThe device is not ready.", "Writing onto Media",
    MB_RETRYCANCEL | MB_ICONERROR};
const headless::MessageBoxRecord kCompleted{IDD_MAIN_DIALOG, "Copying was completed.", "",
                                            MB_OK | MB_ICONINFORMATION};

// Every test starts with the sample package already written to dir_, and compares drive folders
// with the contents kept here rather than with a second reading of the source.
class CopyCommandTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        manifest_ = WritePackage(dir_, files_);
    }

    // Every package file, manifest included, is on the drive folder byte for byte.
    void ExpectPackageOn(const std::string& folder) const {
        // The manifest does not list itself, so files_ lacks it and it is checked separately.
        EXPECT_EQ(TempDir::ReadFile(std::filesystem::path(folder) / "verup.inf"), manifest_);
        for (const auto& [name, content] : files_) {
            EXPECT_EQ(TempDir::ReadFile(std::filesystem::path(folder) / name), content) << name;
        }
    }
    static bool IsEmptyFolder(const std::string& folder) {
        return std::filesystem::is_empty(folder);
    }

    PackageFiles files_ = SamplePackageFiles();
    std::string manifest_;
};

// No drive is added, so nothing can be selected. The window runs in German, yet this message is
// expected in English, unlike the completion message.
TEST_F(CopyCommandTest, WithNothingSelectedAsksForAStick) {
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_DE, [&] {
        // The button is disabled with an empty list; the command itself still guards.
        window.Dispatch(WM_COMMAND, platform::CommandParam(IDC_COPY, BN_CLICKED), 0);
    });
    // An assertion rather than an expectation: with no box recorded, the index below would be out
    // of range.
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0],
              (headless::MessageBoxRecord{IDD_MAIN_DIALOG, "Please Insert USB Memory.",
                                          "Writing onto Media", MB_OK | MB_ICONINFORMATION}));
}

// The handler makes the drive accessible before it answers Retry, so the next test of the drive
// can succeed. The second box then has another text and gets OK. Two boxes in this order show that
// one retry was enough.
TEST_F(CopyCommandTest, RetryAfterTheMediumIsBackCopies) {
    const std::string e = AddDrive('E');
    headless::AnswerMessageBoxes([](const headless::MessageBoxRecord& box) {
        if (box.text != kNotAccessibleE.text) return IDOK;
        headless::SetDriveAccessible('E', true);
        return IDRETRY;
    });
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_EN, [&] {
        // The drive is made inaccessible only inside the run, just before the click.
        headless::SetDriveAccessible('E', false);
        headless::ClickButton(window, IDC_COPY);
    });
    ASSERT_EQ(headless::MessageBoxes().size(), 2u);
    EXPECT_EQ(headless::MessageBoxes()[0], kNotAccessibleE);
    EXPECT_EQ(headless::MessageBoxes()[1], kCompleted);
    ExpectPackageOn(e);
}

TEST_F(CopyCommandTest, CancelCopiesNothingAndKeepsTheList) {
    const std::string e = AddDrive('E');
    AddDrive('G');
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_EN, [&] {
        headless::SetDriveAccessible('E', false);
        headless::RemoveDrive('G');  // unnoticed: a rebuilt list would drop it
        headless::ClickButton(window, IDC_COPY);
        EXPECT_EQ(ListedLetters(window), "EG");
        EXPECT_EQ(window.Combo(IDC_DRIVE).GetCurSel(), 0);
    });
    // A single box means that cancelling reports neither completion nor failure.
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0], kNotAccessibleE);
    EXPECT_TRUE(IsEmptyFolder(e));
}

// Picks entry 1, which is G, since entries count from 0 and the list reads EG. After the copy the
// selection is expected at 0, E, so the user's choice does not survive the rebuilt list.
TEST_F(CopyCommandTest, CopiesToTheChosenDriveThenSelectsTheLowest) {
    const std::string e = AddDrive('E');
    const std::string g = AddDrive('G');
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_DE, [&] {
        headless::PickComboEntry(window, IDC_DRIVE, 1);
        headless::ClickButton(window, IDC_COPY);
        EXPECT_EQ(ListedLetters(window), "EG");
        EXPECT_EQ(window.Combo(IDC_DRIVE).GetCurSel(), 0);
        EXPECT_TRUE(window.IsWindowEnabled());
    });
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0],
              (headless::MessageBoxRecord{IDD_MAIN_DIALOG, "Kopieren abgeschlossen wurde.", "",
                                          MB_OK | MB_ICONINFORMATION}));
    ExpectPackageOn(g);
    // The copy went to the drive picked, not to the first one listed.
    EXPECT_TRUE(IsEmptyFolder(e));
}

// The drive goes while the completion box is still open. An empty list afterwards shows that the
// drives are read again after the box closes, not before it opens.
TEST_F(CopyCommandTest, DrivePulledDuringTheCompletionMessageIsNotListed) {
    const std::string e = AddDrive('E');
    headless::AnswerMessageBoxes([](const headless::MessageBoxRecord&) {
        headless::RemoveDrive('E');
        return IDOK;
    });
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_EN, [&] {
        headless::ClickButton(window, IDC_COPY);
        EXPECT_EQ(ListedLetters(window), "");
        EXPECT_FALSE(window.IsItemEnabled(IDC_COPY));
    });
    // RemoveDrive has to leave the folder's files in place for this check to read them.
    ExpectPackageOn(e);
}

TEST_F(CopyCommandTest, FailedCopyIsReportedInEnglishAndTheListRebuilt) {
    AddDrive('E');
    // The manifest was written in SetUp and still lists this file, so the copy meets a listed file
    // that does not exist.
    std::filesystem::remove(dir_.Path() / "PROG" / "KERNEL.IMG");
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_FR, [&] {
        AddDrive('H');  // unnoticed until the list is rebuilt
        headless::ClickButton(window, IDC_COPY);
        EXPECT_EQ(ListedLetters(window), "EH");
    });
    // Only a lower bound, because the number of messages from the copy dialog is not what this
    // test fixes; the last box has to be the outcome.
    ASSERT_GE(headless::MessageBoxes().size(), 2u)
        << "the copy dialog's own message, then the outcome";
    EXPECT_EQ(headless::MessageBoxes().back(),
              (headless::MessageBoxRecord{IDD_MAIN_DIALOG, "Media writing could not be completed.",
                                          "Writing onto Media", MB_OK | MB_ICONERROR}));
}

// Three windows open at once: the main window owns the copy dialog, the copy dialog owns the
// message box of its run. While a modal window is open its owner takes no input; each owner takes
// input again once the window above it has gone.
TEST_F(CopyCommandTest, EachModalWindowDisablesItsOwnerUntilItEnds) {
    AddDrive('E');
    // Without the manifest the copy dialog shows a message box of its own, which gives the stack
    // of three windows.
    std::filesystem::remove(dir_.Path() / "PROG" / "verup.inf");
    ui::CQuintrelDlg window;
    std::vector<std::string> seen;
    headless::AnswerMessageBoxes([&](const headless::MessageBoxRecord& box) {
        // A message box is not itself the top dialog here, so this is the box's owner: the copy
        // dialog for the first box, the main window for the second, when the copy dialog has gone.
        platform::Dialog* top = headless::TopDialog();
        if (box.ownerTemplate == IDD_COPY_DIALOG) {
            EXPECT_EQ(top->TemplateId(), IDD_COPY_DIALOG);
            EXPECT_EQ(top->Owner(), &window);
            EXPECT_FALSE(top->IsWindowEnabled());
            EXPECT_FALSE(window.IsWindowEnabled());
        } else {
            EXPECT_EQ(top, &window);
            EXPECT_FALSE(window.IsWindowEnabled()) << box.text;
        }
        // The expectations above run only if a box appears. Recording the texts lets the final
        // comparison prove that both branches ran, once each and in this order.
        seen.push_back(box.text);
        return IDOK;
    });
    Run(window, lang::LNG_EN, [&] {
        headless::ClickButton(window, IDC_COPY);
        // Checked after the click returns, when both boxes and the copy dialog have ended.
        EXPECT_TRUE(window.IsWindowEnabled());
        EXPECT_EQ(headless::TopDialog(), &window);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"verup.inf is not found.",
                                              "Media writing could not be completed."}));
}

}  // namespace
