#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ResourceIds.h"
#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"
#include "support/ManifestBuilder.h"
#include "support/MessageBoxes.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"
#include "update/CopyDlg.h"

namespace {

using namespace std::string_literals;

// An application folder with its package, and a removable drive E: on a temporary folder.
class CopyRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        headless::SetDrive('E', DRIVE_REMOVABLE, drive_.Path().string());
    }

    // Lists `names` in the manifest and puts a file for each listed name in the package, unless
    // its name is in `missing`. Names use `\` as the program does.
    void Package(const std::vector<std::string>& names,
                 const std::vector<std::string>& missing = {}) {
        ManifestBuilder manifest;
        for (const std::string& name : names) {
            manifest.Name(2, name + '\0');
            if (std::find(missing.begin(), missing.end(), name) == missing.end()) {
                app_.Write("PROG/" + Native(name), "content of " + name);
            }
        }
        app_.Write("PROG/verup.inf", manifest.Bytes());
    }

    std::intptr_t Run(LanguageId language = LNG_EN) {
        CCopyDlg dialog;
        dialog.SetSourceDir(app_.ProgramPath());
        dialog.SetDestRoot("E:\\");
        dialog.m_nLanguage = language;
        caption_ = "";
        headless::PostTask([&] {
            // The dialog is up and waiting for its start: caption set, input taken, nothing copied.
            caption_ = dialog.GetText();
            EXPECT_TRUE(dialog.IsWindowEnabled());
            EXPECT_FALSE(drive_.Exists("verup.inf"));
        });
        return dialog.DoModal();
    }

    static std::string Native(std::string name) {
        std::replace(name.begin(), name.end(), '\\', '/');
        return name;
    }

    std::vector<int> Progress() const {
        return headless::ProgressHistory(IDD_COPY_DIALOG, IDC_PROGRESS);
    }
    std::vector<std::string> Labels() const {
        return headless::TextHistory(IDD_COPY_DIALOG, IDC_FILE_NAME);
    }

    TempDir app_;
    TempDir drive_;
    std::string caption_;
};

TEST_F(CopyRunTest, CopiesTheManifestThenEveryListedFileWithProgressAndLabels) {
    std::filesystem::create_directories(drive_.Path() / "sub");
    Package({"sub\\a.bin", "\\b.bin"});
    EXPECT_EQ(Run(LNG_DE), IDOK);
    EXPECT_EQ(caption_, "Kopie");
    EXPECT_EQ(Progress(), (std::vector<int>{0, 33, 66, 100}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"", "verup.inf", "sub\\a.bin", "\\b.bin"}));
    EXPECT_EQ(drive_.Read("verup.inf"), app_.Read("PROG/verup.inf"));
    EXPECT_EQ(drive_.Read("sub/a.bin"), "content of sub\\a.bin");
    EXPECT_EQ(drive_.Read("b.bin"), "content of \\b.bin");
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(CopyRunTest, SetsTheBarToTheShareOfFilesStartedOnce) {
    Package({"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(Progress(), (std::vector<int>{0, 14, 28, 42, 57, 71, 85, 100}));
    EXPECT_EQ(Labels().size(), 8u);
}

TEST_F(CopyRunTest, MissingManifestShowsOnlyTheReadersMessage) {
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "verup.inf is not found.");
    EXPECT_EQ(Progress(), std::vector<int>{0});
    EXPECT_TRUE(std::filesystem::is_empty(drive_.Path()));
}

TEST_F(CopyRunTest, FirstFailureEndsTheRunAndKeepsWhatWasCopied) {
    Package({"sub\\two.bin", "three.bin", "four.bin"}, {"sub\\two.bin"});
    EXPECT_EQ(Run(), 0);
    ExpectOneMessageBox("Copying sub\\two.bin is failed.", "Error", MB_ICONWARNING);
    EXPECT_TRUE(drive_.Exists("verup.inf"));
    EXPECT_FALSE(drive_.Exists("three.bin"));
    EXPECT_FALSE(drive_.Exists("four.bin"));
    EXPECT_EQ(Progress(), (std::vector<int>{0, 25, 50}));
}

TEST_F(CopyRunTest, FullDiskNamesTheDestinationWithOneBackslash) {
    // The listed file lands on a full stick.
    TmpfsMount stick(drive_.Path(), "16k");
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    Package({"\\full.bin"});
    app_.Write("PROG/full.bin", std::string(64 * 1024, 'f'));
    EXPECT_EQ(Run(), 0);
    ExpectOneMessageBox("Disk full while accessing E:\\full.bin", "Error", MB_ICONERROR);
}

TEST(CollapseDoubleBackslashes, JoinsPairsFromTheLeftWithoutOverlap) {
    EXPECT_EQ(CollapseDoubleBackslashes("E:\\\\x"), "E:\\x");
    EXPECT_EQ(CollapseDoubleBackslashes("E:\\\\\\x"), "E:\\\\x");
    EXPECT_EQ(CollapseDoubleBackslashes("E:\\\\\\\\x\\y"), "E:\\\\x\\y");
}

}  // namespace
