// The settings file on POSIX: reading and writing one integer key as the profile functions do.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/ProfileFile.h"
#include "support/TempDir.h"

namespace {

struct ReadCase {
    const char* name;
    std::string content;
    int expected;
};

class SettingsReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsReadTest, ReadsTheKeyAsTheProfileFunctionsDo) {
    const TempDir dir;
    dir.Write("q.ini", GetParam().content);
    EXPECT_EQ(layer::ReadProfileInt((dir.Path() / "q.ini").string(), "LANGUAGE", "SLCT_LANG", 0),
              GetParam().expected);
}

// An ASCII text in UTF-16 (little-endian), as a wide-text editor saves it.
std::string Utf16(std::string_view text) {
    std::string wide;
    for (char c : text) wide += std::string{c, '\0'};
    return wide;
}
const std::string kUtf16Settings = Utf16("[LANGUAGE]\r\nSLCT_LANG=3\r\n");

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsReadTest,
    ::testing::Values(ReadCase{"Plain", "[LANGUAGE]\nSLCT_LANG=3\n", 3},
                      ReadCase{"CaseBlanksAndCrLf", "[ language ]\r\n  slct_lang =\t7 \r\n", 7},
                      ReadCase{"LeadingDigits", "[LANGUAGE]\nSLCT_LANG=12abc\n", 12},
                      ReadCase{"NoDigits", "[LANGUAGE]\nSLCT_LANG=abc\n", 0},
                      ReadCase{"Empty", "[LANGUAGE]\nSLCT_LANG=\n", 0},
                      ReadCase{"Negative", "[LANGUAGE]\nSLCT_LANG=-4\n", -4},
                      ReadCase{"NoLineEnd", "[LANGUAGE]\nSLCT_LANG=4", 4},
                      ReadCase{"Utf8Mark", "\xEF\xBB\xBF[LANGUAGE]\nSLCT_LANG=5\n", 5},
                      ReadCase{"FirstKeyWins", "[LANGUAGE]\nSLCT_LANG=2\nSLCT_LANG=9\n", 2},
                      ReadCase{"KeyInAnotherSection", "[LANGUAGE]\nOTHER=1\n[NEXT]\nSLCT_LANG=4\n",
                               0},
                      ReadCase{"CommentedOut", "[LANGUAGE]\n;SLCT_LANG=4\n", 0},
                      ReadCase{"SectionMissing", "[OTHER]\nSLCT_LANG=3\n", 0},
                      ReadCase{"Utf16", kUtf16Settings, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsRead, MissingFileReadsTheDefault) {
    const TempDir dir;
    EXPECT_EQ(layer::ReadProfileInt((dir.Path() / "none.ini").string(), "LANGUAGE", "SLCT_LANG", 0),
              0);
}

struct WriteCase {
    const char* name;
    std::optional<std::string> before;  // nullopt: no file
    int value;
    std::string after;
};

class SettingsWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SettingsWriteTest, ReplacesOnlyTheValueAndReadsBack) {
    const TempDir dir;
    const std::string path = (dir.Path() / "q.ini").string();
    if (GetParam().before) dir.Write("q.ini", *GetParam().before);
    struct stat original {};
    ::stat(path.c_str(), &original);

    ASSERT_TRUE(layer::WriteProfileInt(path, "LANGUAGE", "SLCT_LANG", GetParam().value));

    EXPECT_EQ(dir.Read("q.ini"), GetParam().after);
    EXPECT_EQ(layer::ReadProfileInt(path, "LANGUAGE", "SLCT_LANG", 0), GetParam().value);
    struct stat written {};
    ::stat(path.c_str(), &written);
    if (GetParam().before) {
        EXPECT_EQ(written.st_ino, original.st_ino) << "the file was replaced, not rewritten";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsWriteTest,
    ::testing::Values(
        WriteCase{"NewFile", std::nullopt, 0, "[LANGUAGE]\nSLCT_LANG=0\n"},
        WriteCase{
            "KeepsEverythingElse",
            "; settings\r\n[Other]\r\nA=1\r\n\r\n[Language]\r\nslct_lang = 2 ; old\r\nX=y\r\n", 5,
            "; settings\r\n[Other]\r\nA=1\r\n\r\n[Language]\r\nslct_lang =5\r\nX=y\r\n"},
        WriteCase{"ShorterValue", "[LANGUAGE]\nSLCT_LANG=10\n[B]\nK=v\n", 3,
                  "[LANGUAGE]\nSLCT_LANG=3\n[B]\nK=v\n"},
        WriteCase{"Negative", "[LANGUAGE]\nSLCT_LANG=1\n", -7, "[LANGUAGE]\nSLCT_LANG=-7\n"},
        WriteCase{"KeyMissing", "[LANGUAGE]\nX=1\n\n[Other]\nB=2\n", 5,
                  "[LANGUAGE]\nX=1\nSLCT_LANG=5\n\n[Other]\nB=2\n"},
        WriteCase{"KeyMissingAtEndWithoutLineEnd", "[LANGUAGE]\r\nX=1", 5,
                  "[LANGUAGE]\r\nX=1\r\nSLCT_LANG=5\r\n"},
        WriteCase{"SectionMissing", "[Other]\nB=2", 5, "[Other]\nB=2\n[LANGUAGE]\nSLCT_LANG=5\n"},
        WriteCase{"FirstOfTwoSections", "[LANGUAGE]\nA=1\n[language]\nSLCT_LANG=1\n", 5,
                  "[LANGUAGE]\nA=1\nSLCT_LANG=5\n[language]\nSLCT_LANG=1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsWrite, NeverRewritesAFileInAnotherEncoding) {
    const TempDir dir;
    dir.Write("q.ini", kUtf16Settings);
    EXPECT_FALSE(
        layer::WriteProfileInt((dir.Path() / "q.ini").string(), "LANGUAGE", "SLCT_LANG", 5));
    EXPECT_EQ(dir.Read("q.ini"), kUtf16Settings);
}

}  // namespace
