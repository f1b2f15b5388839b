// The verify run itself, on the headless platform: what it reports as it reads a stick back, a
// stop asked for in the middle of a file, and a package that cannot be read whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"
#include "support/BlockPattern.h"
#include "support/TempDir.h"
#include "support/TestPackage.h"
#include "update/PackageContents.h"
#include "update/VerifyRun.h"

namespace {

namespace fs = std::filesystem;

class RecordingVerifyReport final : public update::VerifyReport {
public:
    void VerifyStarted(std::uint64_t totalBytes) override { total = totalBytes; }
    void FileStarted(const std::string& name) override { started.push_back(name); }
    void BytesRead(std::size_t bytes) override {
        read += bytes;
        ++blocks;
    }
    void FileSame(const std::string& name) override { same.push_back(name); }
    bool StopRequested() override { return stopAfterBlocks > 0 && blocks >= stopAfterBlocks; }

    std::uint64_t total = 0;
    std::uint64_t read = 0;
    int blocks = 0;
    int stopAfterBlocks = 0;  // 0: never
    std::vector<std::string> started, same;
};

class VerifyRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A file of two read-back blocks and a bit, and the manifest listing itself.
        WritePackage(app_, {{"BIG.BIN", Pattern((std::size_t{2} << 20) + 7)},
                            {"VERUP.INF", ""},
                            {"SMALL.TXT", "small"}});
        // WritePackage wrote an empty VERUP.INF where the manifest lists itself: a stick is one
        // file for both names, so the package keeps only the manifest.
        fs::remove(app_.Path() / "PROG" / "VERUP.INF");
        fs::create_directories(Stick());
        for (const char* name : {"verup.inf", "BIG.BIN", "SMALL.TXT"})
            fs::copy_file(app_.Path() / "PROG" / name, Stick() / name);
        headless::Reset();
        headless::SetDrive('E', DRIVE_REMOVABLE, Stick().string());
    }

    fs::path Stick() const { return drive_.Path() / "stick"; }
    std::string Package() const { return app_.ProgramPath() + "PROG\\"; }

    TempDir app_;
    TempDir drive_;
};

TEST_F(VerifyRunTest, ReadsEveryListedFileBackOnceAndNamesThePackage) {
    RecordingVerifyReport report;
    const update::VerifyOutcome outcome = update::RunVerify(Package(), "E:\\", report);
    EXPECT_EQ(outcome.verdict, update::StickVerdict::Holds);
    const update::PackageContents package = update::ReadPackage(Package());
    ASSERT_TRUE(package.Whole());
    EXPECT_EQ(outcome.fingerprint, package.Fingerprint());
    const std::vector<std::string> files = {"verup.inf", "BIG.BIN", "SMALL.TXT"};
    EXPECT_EQ(report.started, files);
    EXPECT_EQ(report.same, files);
    EXPECT_EQ(report.read, report.total);
    EXPECT_EQ(report.total, fs::file_size(Stick() / "verup.inf") + (std::size_t{2} << 20) + 7 + 5);
}

TEST_F(VerifyRunTest, AStopInTheMiddleOfAFileEndsTheRunThere) {
    RecordingVerifyReport report;
    report.stopAfterBlocks = 2;  // the manifest's block, then BIG.BIN's first
    const update::VerifyOutcome outcome = update::RunVerify(Package(), "E:\\", report);
    EXPECT_EQ(outcome.verdict, update::StickVerdict::Stopped);
    EXPECT_EQ(report.same, std::vector<std::string>{"verup.inf"});
    EXPECT_EQ(report.blocks, 2);
}

TEST_F(VerifyRunTest, APackageFileThatDoesNotReadLeavesTheStickUnread) {
    fs::remove(app_.Path() / "PROG" / "SMALL.TXT");
    RecordingVerifyReport report;
    const update::VerifyOutcome outcome = update::RunVerify(Package(), "E:\\", report);
    EXPECT_EQ(outcome.verdict, update::StickVerdict::PackageUnread);
    EXPECT_EQ(outcome.manifest, update::ManifestLoad::Read);
    EXPECT_EQ(outcome.name, "SMALL.TXT");
    EXPECT_EQ(update::DescribeVerifyOutcome(outcome, lang::LNG_EN),
              "SMALL.TXT of the package cannot be read.");
    EXPECT_TRUE(report.started.empty());
}

}  // namespace
