/*
 * Checks how a colon-separated list becomes absolute folder paths.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gio/DriveFolderWatch.h"

namespace {

TEST(FolderList, SplitsOnColonsAndMakesFoldersAbsolute) {
    const std::string here = std::filesystem::current_path().string();
    // The empty entry between the two colons and the trailing slashes are dropped.
    EXPECT_EQ(gio::SplitFolderList("/tmp/a:/tmp/b/::rel/c/"),
              (std::vector<std::string>{"/tmp/a", "/tmp/b", here + "/rel/c"}));
    EXPECT_TRUE(gio::SplitFolderList("").empty());
}

}  // namespace
