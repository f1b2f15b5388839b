// What the copy run reports to a front-end: each file as it begins, the bytes really written, the
// read-back, and one end; and a stop asked for through the report, which ends the run after the
// current block with no manifest of the run on the stick and no message.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"
#include "support/CopyRun.h"
#include "support/RecordingReport.h"
#include "support/TestPackage.h"
#include "update/CopyRun.h"
#include "update/CopyUpdateFile.h"

namespace {

class CopyReportTest : public CopyRunTest {
protected:
    std::intptr_t RunWith(update::CopyReport& report) {
        return update::RunCopy(app_.ProgramPath() + "PROG\\", "E:\\", report) ? IDOK : 0;
    }
};

TEST_F(CopyReportTest, ReportsEachFileTheBytesWrittenTheReadBackAndTheEnd) {
    const std::string manifest = WritePackage(app_, SamplePackageFiles());
    const std::string m = std::to_string(manifest.size());
    const std::string total = std::to_string(manifest.size() + 1500 + 6);
    RecordingReport report;
    EXPECT_EQ(RunWith(report), IDOK);
    EXPECT_EQ(report.lines,
              (std::vector<std::string>{
                  "run 4 " + total + " @0",
                  "held @0",
                  "file 0 verup.inf " + m + " @0",
                  "verify verup.inf @" + m,
                  "verified verup.inf same @" + m,
                  "file 1 SYSTEM.BIN 1500 @" + m,
                  "verify SYSTEM.BIN @" + std::to_string(manifest.size() + 1500),
                  "verified SYSTEM.BIN same @" + std::to_string(manifest.size() + 1500),
                  "file 2 KERNEL.IMG 6 @" + std::to_string(manifest.size() + 1500),
                  "verify KERNEL.IMG @" + total,
                  "verified KERNEL.IMG same @" + total,
                  "file 3 EMPTY.DAT 0 @" + total,
                  "verify EMPTY.DAT @" + total,
                  "verified EMPTY.DAT same @" + total,
                  "completed @" + total,
              }));
}

// The bytes told as on the stick are never more than the system holds of the file (none is told
// while the program still gathers it), and every byte of a file is told by its read-back, which
// tells each byte read back.
TEST_F(CopyReportTest, TellsBytesOnTheStickOnlyOnceTheSystemHoldsThemAndEachOneReadBack) {
    const std::string big = Pattern(5 * 1024 * 1024 + 123);
    WritePackage(app_, {{"BIG.BIN", big}, {"KERNEL.IMG", "kernel"}});
    struct OnStickReport : RecordingReport {
        void FileStarted(int index, const std::string& name, std::uint64_t size) override {
            RecordingReport::FileStarted(index, name, size);
            current = name;
            onStick = readBack = 0;
        }
        void BytesOnStick(std::uint64_t bytes) override {
            onStick += bytes;
            // The manifest is written under another name until the end.
            if (current != "verup.inf") {
                EXPECT_LE(onStick, std::filesystem::file_size(stick / current)) << current;
            }
            ++tellings;
        }
        void ReadBackStarted(const std::string& name) override {
            RecordingReport::ReadBackStarted(name);
            told[name] = onStick;
        }
        void BytesReadBack(std::size_t bytes) override { readBack += bytes; }
        void ReadBackDone(const std::string& name, bool same) override {
            RecordingReport::ReadBackDone(name, same);
            readBackOf[name] = readBack;
        }
        std::filesystem::path stick;
        std::string current;
        std::uint64_t onStick = 0, readBack = 0;
        int tellings = 0;
        std::map<std::string, std::uint64_t> told, readBackOf;
    } report;
    report.stick = Stick();
    EXPECT_EQ(RunWith(report), IDOK);
    EXPECT_EQ(report.told["BIG.BIN"], big.size());
    EXPECT_EQ(report.told["KERNEL.IMG"], 6u);
    EXPECT_EQ(report.readBackOf["BIG.BIN"], big.size());
    // The big file is told a piece at a time as it goes, not only at its flush.
    EXPECT_GT(report.tellings, 4);
}

TEST_F(CopyReportTest, StopAfterABlockEndsTheRunThereWithoutAManifestOrAMessage) {
    WritePackage(app_, SamplePackageFiles());
    // The manifest takes one block; SYSTEM.BIN's first block is the last one written.
    RecordingReport report(2);
    EXPECT_EQ(RunWith(report), 0);
    ASSERT_GE(report.lines.size(), 2u);
    EXPECT_EQ(report.lines[report.lines.size() - 2].substr(0, 17), "file 1 SYSTEM.BIN");
    EXPECT_EQ(report.lines.back().substr(0, 7), "stopped");
    EXPECT_TRUE(report.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(Stick() / "verup.inf"));
    EXPECT_FALSE(std::filesystem::exists(Stick() / "verup.tmp"));
    EXPECT_EQ(std::filesystem::file_size(Stick() / "SYSTEM.BIN"), update::COPY_BLOCK_SIZE);
    EXPECT_FALSE(std::filesystem::exists(Stick() / "KERNEL.IMG"));
}

}  // namespace
