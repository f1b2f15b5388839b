// What GIO says about a drive's folder: a mount's size, a named folder as it is.

#include <gtest/gtest.h>

#include "platform/DriveFacts.h"
#include "platform/gio/DriveFacts.h"
#include "platform/gio/DriveFolderWatch.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"

namespace {

// A tmpfs is a mount the desktop does not show: GIO knows its size but gives it no name.
TEST(GioDriveFacts, MountIsMeasuredNamedFolderShowsItsFolder) {
    const TempDir dir;
    const std::string folder = (dir.Path() / "TORVIX").string();
    TmpfsMount stick(folder, "8m");
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();

    const ScopedVariable noFolders(gio::kDriveFoldersVariable, std::nullopt);
    const platform::DriveFacts mounted = gio::FactsOfDriveFolder(folder);
    EXPECT_FALSE(mounted.namedFolder);
    EXPECT_EQ(mounted.folder, folder);
    EXPECT_EQ(mounted.label, "");
    EXPECT_EQ(mounted.size, 8u << 20);
    EXPECT_EQ(platform::DescribeDrive(mounted), "8.4 MB");

    const ScopedVariable named(gio::kDriveFoldersVariable, "/elsewhere:" + folder);
    const platform::DriveFacts listed = gio::FactsOfDriveFolder(folder);
    EXPECT_TRUE(listed.namedFolder);
    EXPECT_EQ(platform::DescribeDrive(listed), folder);
}

}  // namespace
