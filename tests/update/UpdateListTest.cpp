#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ResourceIds.h"
#include "platform/SystemValues.h"
#include "platform/headless/Headless.h"
#include "support/ManifestBuilder.h"
#include "support/TempDir.h"
#include "update/CopyDlg.h"
#include "update/UpdateList.h"

namespace {

using namespace std::string_literals;

struct ManifestCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> names;  // listed names, after "verup.inf"
};

struct RejectedCase {
    const char* what;
    std::string bytes;
    std::string text;
    unsigned type;
};

const std::string kBroken = "There is an error in verup.inf";

ManifestBuilder NameRecords(int count) {
    ManifestBuilder manifest;
    for (int i = 0; i < count; ++i) manifest.Name(2, "n" + std::to_string(i) + '\0');
    return manifest;
}

std::vector<std::string> NumberedNames(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("n" + std::to_string(i));
    return names;
}

ManifestBuilder WithName(std::string_view name) {
    return ManifestBuilder().Name(2, "ok.bin\0"s).Name(8, std::string(name) + '\0');
}

class ReadUpdateListTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }

    // Reads `bytes` as the manifest; returns the count and fills names_.
    int Read(const std::string& bytes) {
        dir_.Write("verup.inf", bytes);
        names_.assign(MAX_UPDATE_FILES, "");
        names_[0] = "verup.inf";
        CCopyDlg dialog;
        return dialog.ReadUpdateList(dir_.ProgramPath() + "verup.inf", names_.data());
    }

    TempDir dir_;
    std::vector<std::string> names_;
};

TEST_F(ReadUpdateListTest, ListsTheNamesOfNameRecordsInFileOrder) {
    const std::vector<ManifestCase> cases = {
        {"empty manifest", "", {}},
        {"kind-1 records only", ManifestBuilder().Skip(0).Skip(7).Bytes(), {}},
        {"kinds 2, 1, 8, 4",
         ManifestBuilder()
             .Name(2, "a.bin\0"s)
             .Skip(5)
             .Name(8, "sub\\b.bin\0"s)
             .Name(4, "c\0"s)
             .Bytes(),
         {"a.bin", "sub\\b.bin", "c"}},
        {"name field without a zero",
         ManifestBuilder().Name(2, "ninechars").Bytes(),
         {"ninechars"}},
        {"zero inside the name field", ManifestBuilder().Name(2, "ab\0cd"s).Bytes(), {"ab"}},
        {"empty name field", ManifestBuilder().Name(2, "").Bytes(), {""}},
        {"name field cut by the end",
         ManifestBuilder().Name(4, "abcdef\0"s).Cut(3).Bytes(),
         {"abcd"}},
        {"kind-1 size beyond the end",
         ManifestBuilder().Name(2, "a\0"s).Record(1000, 1, "short").Bytes(),
         {"a"}},
        {"longest name field",
         ManifestBuilder().Name(2, std::string(255, 'L')).Bytes(),
         {std::string(255, 'L')}},
        {"99 name records", NameRecords(99).Bytes(), NumberedNames(99)},
        {"single leading backslash", ManifestBuilder().Name(2, "\\x.bin\0"s).Bytes(), {"\\x.bin"}},
        {"dots inside names", ManifestBuilder().Name(2, "a..b\\.cfg\0"s).Bytes(), {"a..b\\.cfg"}},
        {"Windows-1252 name",
         ManifestBuilder().Name(2, "\x80 Caf\xE9.txt\0"s).Bytes(),
         {"\u20AC Caf\u00E9.txt"}},
    };
    for (const ManifestCase& c : cases) {
        SCOPED_TRACE(c.what);
        headless::Reset();
        ASSERT_EQ(Read(c.bytes), static_cast<int>(c.names.size()) + 1);
        EXPECT_EQ(names_[0], "verup.inf");
        const std::vector<std::string> listed(names_.begin() + 1,
                                              names_.begin() + 1 + c.names.size());
        EXPECT_EQ(listed, c.names);
        EXPECT_TRUE(headless::MessageBoxes().empty());
    }
}

TEST_F(ReadUpdateListTest, RejectsTheWholeManifestWithOneMessage) {
    const std::vector<RejectedCase> cases = {
        {"kind 3 after two names",
         ManifestBuilder().Name(2, "a\0"s).Name(4, "b\0"s).Record(16, 3, "12345678").Bytes(),
         "Command Error", MB_ICONERROR},
        {"cut 4 bytes into a header",
         ManifestBuilder().Name(2, "a\0"s).Record(16, 2).Cut(4).Bytes(), "Command Error",
         MB_ICONERROR},
        // Sizes below a kind's fixed part would seek backwards for ever or read a negative length.
        {"kind 1 of size 0", ManifestBuilder().Record(0, 1).Bytes(), kBroken, MB_ICONWARNING},
        {"size 8 then 0xFFFFFFF8", ManifestBuilder().Record(8, 1).Record(0xFFFFFFF8, 1).Bytes(),
         kBroken, MB_ICONWARNING},
        {"kind 2 of size 15", ManifestBuilder().Record(15, 2, "1234567").Bytes(), kBroken,
         MB_ICONWARNING},
        {"kind 8 of size 11", ManifestBuilder().Record(11, 8, "123").Bytes(), kBroken,
         MB_ICONWARNING},
        // Beyond the reader's buffers.
        {"256-byte name field", ManifestBuilder().Name(2, std::string(256, 'L')).Bytes(), kBroken,
         MB_ICONWARNING},
        {"100 name records", NameRecords(100).Bytes(), kBroken, MB_ICONWARNING},
        // Names that reach outside the package folder or the drive root.
        {"..", WithName("..").Bytes(), kBroken, MB_ICONWARNING},
        {"..\\x", WithName("..\\x").Bytes(), kBroken, MB_ICONWARNING},
        {"x\\..", WithName("x\\..").Bytes(), kBroken, MB_ICONWARNING},
        {"a/../b", WithName("a/../b").Bytes(), kBroken, MB_ICONWARNING},
        {"C:x", WithName("C:x").Bytes(), kBroken, MB_ICONWARNING},
        {"\\\\s\\x", WithName("\\\\s\\x").Bytes(), kBroken, MB_ICONWARNING},
        {"/etc/x", WithName("/etc/x").Bytes(), kBroken, MB_ICONWARNING},
        {"x\\.. \\y", WithName("x\\.. \\y").Bytes(), kBroken, MB_ICONWARNING},
        {"...\\y", WithName("...\\y").Bytes(), kBroken, MB_ICONWARNING},
    };
    for (const RejectedCase& c : cases) {
        SCOPED_TRACE(c.what);
        headless::Reset();
        EXPECT_EQ(Read(c.bytes), 0);
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, c.text);
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "Error");
        EXPECT_EQ(headless::MessageBoxes()[0].type, c.type);
        EXPECT_EQ(headless::MessageBoxes()[0].ownerTemplate, IDD_COPY_DIALOG);
    }
}

TEST_F(ReadUpdateListTest, MissingManifestNamesTheFileAloneWithoutAnIcon) {
    names_.assign(MAX_UPDATE_FILES, "");
    CCopyDlg dialog;
    EXPECT_EQ(dialog.ReadUpdateList(dir_.ProgramPath() + "PROG\\verup.inf", names_.data()), 0);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "verup.inf is not found.");
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "Error");
    EXPECT_EQ(headless::MessageBoxes()[0].type, unsigned{MB_OK});
}

TEST(AppendManifestName, AppendsToThePathAndReturnsIt) {
    std::string path = "D:\\Package\\PROG\\";
    EXPECT_EQ(&AppendManifestName(path), &path);
    EXPECT_EQ(path, "D:\\Package\\PROG\\verup.inf");
}

}  // namespace
