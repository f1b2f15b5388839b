// The copy run onto the file systems that sticks have in life, each an image served through FUSE:
// after the run the stick unmounts, fsck finds the image clean, and another implementation reads
// back every file of the package byte for byte, under its long or accented name.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "faults/DuringTheCopyRun.h"
#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"
#include "support/CopyRun.h"
#include "support/FuseStick.h"
#include "support/ManifestBuilder.h"
#include "support/SameBytes.h"
#include "support/TestPackage.h"

namespace {

// A UTF-8 name of characters up to U+00FF in the Windows-1252 bytes a manifest holds them in.
std::string Windows1252(const std::string& utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        bytes += c < 0x80 ? static_cast<char>(c)
                          : static_cast<char>(((c & 0x03) << 6) | (utf8[++i] & 0x3F));
    }
    return bytes;
}

// Writes the package with its files under their UTF-8 names and the manifest listing them in
// Windows-1252, as a package made on Windows arrives.
std::string WriteAccentedPackage(const TempDir& dir, const PackageFiles& files) {
    ManifestBuilder manifest;
    for (const auto& [name, content] : files) {
        manifest.Name(2, Windows1252(name) + '\0');
        dir.Write("PROG/" + name, content);
    }
    dir.Write("PROG/verup.inf", manifest.Bytes());
    return manifest.Bytes();
}

struct StickCase {
    const char* what;
    FuseStick::Format format;
    PackageFiles files;
    // What the run tells of a stick that fills up: fusefat answers a write that finds no room with
    // EPERM, which is no full stick but a failed write.
    const char* fullStickMessage;
    unsigned fullStickIcon;
};

void PrintTo(const StickCase& stickCase, std::ostream* out) {
    *out << stickCase.what;
}

const std::string kLongName = std::string(150, 'n') + " with blanks.bin";

// Files of several blocks and clusters, one of whole pages over several of the pieces the system
// is handed (written past the cache on a FUSE stick, to its last byte), one that ends within a
// page (its end written through the cache), an empty one, and a long name with blanks.
PackageFiles PlainFiles() {
    return {{"SYSTEM.BIN", Pattern(300 * 1024 + 17)},
            {"PAGES.BIN", Pattern((2 << 20) + 3 * 4096)},
            {"EMPTY.DAT", ""},
            {kLongName, Pattern(700)}};
}

PackageFiles WithAccentedNames(PackageFiles files) {
    files.push_back({"Größenübersicht für Café.txt", "accented"});
    files.push_back({std::string(60, 'a') + "é" + std::string(60, 'z') + ".bin", Pattern(5000)});
    return files;
}

// fusefat refuses to create names outside ASCII (a limit of that server, not of FAT32), so
// accented names are tried on exFAT only.
const std::vector<StickCase> kCases = {
    {"exFAT", FuseStick::Format::ExFat, WithAccentedNames(PlainFiles()),
     "Disk full while accessing E:\\BIG.BIN", MB_ICONERROR},
    {"FAT32", FuseStick::Format::Fat32, PlainFiles(), "Copying BIG.BIN is failed.", MB_ICONWARNING},
};

class StickFileSystemTest : public CopyRunTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickFileSystemTest, CopiedPackageIsOnTheUnmountedImageByteForByte) {
    const StickCase& stickCase = GetParam();
    FuseStick stick(Stick(), stickCase.format, 64 << 20);
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    const std::string manifest = WriteAccentedPackage(app_, stickCase.files);

    EXPECT_EQ(Run(), IDOK);
    EXPECT_TRUE(headless::MessageBoxes().empty());
    ASSERT_TRUE(stick.Unmount());

    const FuseStick::Check check = stick.Fsck();
    EXPECT_TRUE(check.clean) << check.output;
    std::vector<std::string> expected = {"verup.inf"};
    EXPECT_TRUE(SameBytes(stick.ReadBack("verup.inf"), manifest));
    for (const auto& [name, content] : stickCase.files) {
        EXPECT_TRUE(SameBytes(stick.ReadBack(name), content)) << name;
        expected.push_back(name);
    }
    std::optional<std::vector<std::string>> names = stick.Names();
    ASSERT_TRUE(names);
    std::sort(expected.begin(), expected.end());
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, expected);
}

// The stick fills up while a file of whole pages is written past the cache: that file fails, the
// one before it stays whole, nothing after it is written and the image is sound.
TEST_P(StickFileSystemTest, StickThatFillsUpFailsThatFileAndKeepsTheOneBefore) {
    FuseStick stick(Stick(), GetParam().format, 64 << 20);
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    const PackageFiles files = {
        {"A.BIN", Pattern(8 * 1024)}, {"BIG.BIN", Pattern((2 << 20) + 3 * 4096)}, {"C.BIN", "c"}};
    WritePackage(app_, files);
    DuringTheCopyRun([&] {
        // Leaves room for the manifest, A.BIN and the first megabyte of BIG.BIN. Filled until the
        // stick takes no more, as fusefat tells no free space.
        const std::filesystem::path filler = Stick() / "FILLER";
        {
            std::ofstream out(filler, std::ios::binary);
            const std::string chunk(1 << 16, 'f');
            while (out.write(chunk.data(), chunk.size()) && out.flush()) {
            }
        }
        std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - (1 << 20));
    });

    EXPECT_EQ(Run(), 0);
    ExpectOneMessage(GetParam().fullStickMessage, GetParam().fullStickIcon);
    ASSERT_TRUE(stick.Unmount());
    EXPECT_TRUE(stick.Fsck().clean);
    EXPECT_TRUE(SameBytes(stick.ReadBack("A.BIN"), files[0].second));
    const std::optional<std::vector<std::string>> names = stick.Names();
    ASSERT_TRUE(names);
    for (const char* absent : {"C.BIN", "verup.inf", "verup.tmp"}) {
        EXPECT_EQ(std::count(names->begin(), names->end(), absent), 0) << absent;
    }
}

// The server dies with the first file open: every later call on it fails (ENOTCONN), so the run
// must not end as a success.
TEST_P(StickFileSystemTest, StickPulledDuringTheRunFailsWithoutACrash) {
    FuseStick stick(Stick(), GetParam().format, 64 << 20);
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    WriteAccentedPackage(app_, GetParam().files);
    DuringTheCopyRun([&] { stick.Pull(); });

    EXPECT_EQ(Run(), 0);
    ExpectOneMessage("Copying verup.inf is failed.", MB_ICONWARNING);
    EXPECT_FALSE(stick.Mounted());
    EXPECT_FALSE(FuseMountedAt(Stick()));
}

INSTANTIATE_TEST_SUITE_P(Sticks, StickFileSystemTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
