/*
 * Gives manifest bytes to CCopyDlg::ReadUpdateList and checks the count it returns, the names it
 * fills in and the message boxes it shows. Accepted and rejected manifests come from
 * manifest_cases, and the fixture's Read writes each one to disk before a fresh dialog reads it. A
 * count of 0 means the manifest was refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"
#include "resources/ResourceIds.h"
#include "support/ManifestCases.h"
#include "support/MessageBoxes.h"
#include "support/TempDir.h"
#include "update/CopyDlg.h"
#include "update/Manifest.h"

namespace {

using namespace std::string_literals;
using namespace manifest_cases;

class ReadUpdateListTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }

    // Reads `bytes` as the manifest; returns the count and fills names_.
    int Read(const std::string& bytes) {
        dir_.Write("verup.inf", bytes);
        // ReadUpdateList gets a bare pointer without a length, so the array has its full size
        // beforehand. Slot 0 is the caller's: it holds the manifest's own name.
        names_.assign(update::MAX_UPDATE_FILES, "");
        names_[0] = "verup.inf";
        update::CCopyDlg dialog;
        return dialog.ReadUpdateList(dir_.ProgramPath() + "verup.inf", names_.data());
    }

    TempDir dir_;
    std::vector<std::string> names_;
};

TEST_F(ReadUpdateListTest, ListsTheNamesOfNameRecordsInFileOrder) {
    for (const ManifestCase& c : AcceptedManifests()) {
        SCOPED_TRACE(c.what);
        headless::Reset();
        // The count includes slot 0, so a manifest that lists two names returns 3.
        ASSERT_EQ(Read(c.bytes), static_cast<int>(c.names.size()) + 1);
        EXPECT_EQ(names_[0], "verup.inf");
        const std::vector<std::string> listed(names_.begin() + 1,
                                              names_.begin() + 1 + c.names.size());
        EXPECT_EQ(listed, c.names);
        EXPECT_TRUE(headless::MessageBoxes().empty());
    }
}

TEST_F(ReadUpdateListTest, RejectsTheWholeManifestWithOneMessage) {
    for (const RejectedCase& c : RejectedManifests()) {
        SCOPED_TRACE(c.what);
        headless::Reset();
        EXPECT_EQ(Read(c.bytes), 0);
        // The checks below index the first box, so the test stops here if there is none.
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, c.text);
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "Error");
        EXPECT_EQ(headless::MessageBoxes()[0].type, c.type);
        EXPECT_EQ(headless::MessageBoxes()[0].ownerTemplate, IDD_COPY_DIALOG);
    }
}

TEST_F(ReadUpdateListTest, MissingManifestNamesTheFileAloneWithoutAnIcon) {
    names_.assign(update::MAX_UPDATE_FILES, "");
    update::CCopyDlg dialog;
    // Slot 0 is empty here and the path has a folder in it, yet the message gives the bare file
    // name.
    EXPECT_EQ(dialog.ReadUpdateList(dir_.ProgramPath() + "PROG\\verup.inf", names_.data()), 0);
    ExpectOneMessageBox("verup.inf is not found.", "Error", MB_OK);
}

TEST(AppendManifestName, NamesTheManifestInTheFolder) {
    std::string path = "D:\\Package\\PROG\\";
    EXPECT_EQ(update::AppendManifestName(path), "D:\\Package\\PROG\\verup.inf");
}

}  // namespace
