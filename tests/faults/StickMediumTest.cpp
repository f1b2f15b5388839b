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

// The stick stores b.bin as given but reads back one bit flipped, in its second read-back block:
// the run fails on b.bin and the stick keeps no manifest, under either name.
TEST(StickMediumTest, StickThatReadsBackOtherBytesFailsThatFileAndKeepsNoManifest) {
    TempDir dir;
    TempDir app;
    const std::filesystem::path stored = dir.Path() / "stored";
    FlipMount stick(stored, dir.Path() / "stick", "b.bin", (1 << 20) + 4321);
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    dir.Write("stored/verup.inf", "older manifest");
    const PackageFiles files = {
        {"a.bin", Pattern(3000)}, {"b.bin", Pattern((3 << 20) / 2)}, {"c.bin", "c"}};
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
