// What the copy run reports to a front-end: each file as it begins, the bytes really written, the
// read-back, and one end; and a stop asked for through the report, which ends the run after the
// current block with no manifest of the run on the stick and no message.

#include <gtest/gtest.h>

#include <filesystem>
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
