// The settings file on POSIX: reading and writing one integer key as the profile functions do.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/Settings.h"
#include "support/SettingsCases.h"
#include "support/TempDir.h"

namespace {

class SettingsReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsReadTest, ReadsTheKeyAsTheProfileFunctionsDo) {
    const TempDir dir;
    dir.Write("q.ini", GetParam().content);
    EXPECT_EQ(platform::ReadProfileInt((dir.Path() / "q.ini").string(), "LANGUAGE", "SLCT_LANG", 0),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsReadTest, ::testing::ValuesIn(SettingsReadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsRead, MissingFileReadsTheDefault) {
    const TempDir dir;
    EXPECT_EQ(
        platform::ReadProfileInt((dir.Path() / "none.ini").string(), "LANGUAGE", "SLCT_LANG", 0),
        0);
}

class SettingsWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SettingsWriteTest, ReplacesOnlyTheValueAndReadsBack) {
    const TempDir dir;
    const std::string path = (dir.Path() / "q.ini").string();
    if (GetParam().before) dir.Write("q.ini", *GetParam().before);
    struct stat original {};
    ::stat(path.c_str(), &original);

    ASSERT_TRUE(platform::WriteProfileInt(path, "LANGUAGE", "SLCT_LANG", GetParam().value));

    EXPECT_EQ(dir.Read("q.ini"), GetParam().after);
    EXPECT_EQ(platform::ReadProfileInt(path, "LANGUAGE", "SLCT_LANG", 0), GetParam().value);
    struct stat written {};
    ::stat(path.c_str(), &written);
    if (GetParam().before) {
        EXPECT_EQ(written.st_ino, original.st_ino) << "the file was replaced, not rewritten";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsWriteTest, ::testing::ValuesIn(SettingsWriteCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsWrite, NeverRewritesAFileInAnotherEncoding) {
    const TempDir dir;
    dir.Write("q.ini", kUtf16Settings);
    EXPECT_FALSE(
        platform::WriteProfileInt((dir.Path() / "q.ini").string(), "LANGUAGE", "SLCT_LANG", 5));
    EXPECT_EQ(dir.Read("q.ini"), kUtf16Settings);
}

}  // namespace
