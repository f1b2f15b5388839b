// The copy run on media that the run has to trust less than a folder: a stick that reads back
// other bytes than it was given, and a FAT32 stick that cannot hold a file of 4 GiB.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"
#include "support/BlockPattern.h"
#include "support/FlipMount.h"
#include "support/FuseStick.h"
#include "support/HangGuard.h"
#include "support/TempDir.h"
#include "support/TestPackage.h"
#include "update/CopyDlg.h"

namespace {

std::intptr_t RunOnto(const TempDir& app, const std::filesystem::path& stick) {
    headless::Reset();
    headless::SetDrive('E', DRIVE_REMOVABLE, stick.string());
    update::CCopyDlg dialog;
    dialog.SetSourceDir(app.ProgramPath());
    dialog.SetDestRoot("E:\\");
    return dialog.DoModal();
}

std::vector<std::string> Texts(const std::vector<headless::MessageBoxRecord>& boxes) {
    std::vector<std::string> texts;
    for (const auto& box : boxes) texts.push_back(box.text);
    return texts;
}

// The stick stores b.bin (1.75 MiB) as given but reads back one bit flipped, wherever it lies: in
// either half of either read-back block (the halves of a block are read at once on such a stick),
// or in its last byte. The run fails on b.bin and the stick keeps no manifest, under either name.
class StickThatReadsBackOtherBytes : public testing::TestWithParam<std::uint64_t> {};

TEST_P(StickThatReadsBackOtherBytes, FailsThatFileAndKeepsNoManifest) {
    TempDir dir;
    TempDir app;
    const std::filesystem::path stored = dir.Path() / "stored";
    FlipMount stick(stored, dir.Path() / "stick", "b.bin", GetParam());
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    dir.Write("stored/verup.inf", "older manifest");
    const PackageFiles files = {
        {"a.bin", Pattern(3000)}, {"b.bin", Pattern((7 << 20) / 4)}, {"c.bin", "c"}};
    WritePackage(app, files);

    EXPECT_EQ(RunOnto(app, dir.Path() / "stick"), 0);
    EXPECT_EQ(Texts(headless::MessageBoxes()),
              std::vector<std::string>{"Copying b.bin is failed."});
    ASSERT_TRUE(stick.Unmount());
    EXPECT_EQ(dir.Read("stored/a.bin"), files[0].second);
    EXPECT_EQ(dir.Read("stored/b.bin"), files[1].second);  // the lie is on reading only
    EXPECT_FALSE(dir.Exists("stored/c.bin"));
    EXPECT_FALSE(dir.Exists("stored/verup.inf"));
    EXPECT_FALSE(dir.Exists("stored/verup.tmp"));
}

INSTANTIATE_TEST_SUITE_P(AnywhereInTheFile, StickThatReadsBackOtherBytes,
                         testing::Values(4321, (1 << 19) + 4321, (1 << 20) + 4321, (3 << 19) + 4321,
                                         ((7 << 20) / 4) - 1));

// The stick turns a.bin into a FIFO the moment it is closed, as another program renaming a FIFO
// over it would: the run never opens a file by its name again after writing it (the read-back
// reads the very file written, before it is closed), so nothing waits on the FIFO; its look at the
// stick before naming the manifest finds a.bin no longer the file it wrote, and fails on it.
TEST(StickMediumTest, EntryThatTurnsIntoAFifoOnceClosedHoldsNothingUpAndGetsNoManifest) {
    const HangGuard guard(60);
    TempDir dir;
    TempDir app;
    FlipMount stick(dir.Path() / "stored", dir.Path() / "stick", "none", 0, "a.bin");
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    WritePackage(app, {{"a.bin", Pattern(3000)}, {"b.bin", "b"}});

    EXPECT_EQ(RunOnto(app, dir.Path() / "stick"), 0);
    EXPECT_EQ(Texts(headless::MessageBoxes()),
              std::vector<std::string>{"Copying a.bin is failed."});
    ASSERT_TRUE(stick.Unmount());
    EXPECT_EQ(std::filesystem::status(dir.Path() / "stored/a.bin").type(),
              std::filesystem::file_type::fifo);
    EXPECT_EQ(dir.Read("stored/b.bin"), "b");
    EXPECT_FALSE(dir.Exists("stored/verup.inf"));
    EXPECT_FALSE(dir.Exists("stored/verup.tmp"));
}

// A file one byte over what FAT holds is refused before anything is written; the source is sparse,
// so it costs no room.
TEST(StickMediumTest, FileTooLargeForFat32FailsBeforeWriting) {
    TempDir dir;
    TempDir app;
    const std::filesystem::path folder = dir.Path() / "stick";
    FuseStick stick(folder, FuseStick::Format::Fat32, 40 << 20);
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    dir.Write("stick/verup.inf", "older manifest");
    WritePackage(app, {{"a.bin", "a"}, {"huge.bin", ""}, {"c.bin", "c"}});
    std::filesystem::resize_file(app.Path() / "PROG/huge.bin", (std::uint64_t{4} << 30) + 1);

    EXPECT_EQ(RunOnto(app, folder), 0);
    EXPECT_EQ(Texts(headless::MessageBoxes()),
              std::vector<std::string>{"Copying huge.bin is failed."});
    ASSERT_TRUE(stick.Unmount());
    EXPECT_EQ(stick.Names(), std::vector<std::string>{"verup.inf"});
    EXPECT_EQ(stick.ReadBack("verup.inf"), "older manifest");
}

}  // namespace
