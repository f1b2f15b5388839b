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
#include "support/TestPackage.h"
#include "update/CopyReport.h"
#include "update/CopyUpdateFile.h"

namespace {

using update::CCopyDlg;
using update::CopyReport;

// Writes down every report as a line, and asks to stop once `stopAfterBlocks` blocks are written.
class RecordingReport final : public CopyReport {
public:
    explicit RecordingReport(int stopAfterBlocks = -1) : stopAfter_(stopAfterBlocks) {}

    void RunStarted(int count, std::uint64_t totalBytes) override {
        Add("run " + std::to_string(count) + " " + std::to_string(totalBytes));
    }
    void FileStarted(int index, const std::string& name, std::uint64_t size) override {
        Add("file " + std::to_string(index) + " " + name + " " + std::to_string(size));
    }
    void BytesWritten(std::size_t bytes) override {
        ++blocks_;
        bytes_ += bytes;
    }
    void FileFailed(const std::string& systemText) override { Add("file failed " + systemText); }
    void ReadBackStarted(const std::string& name) override { Add("verify " + name); }
    void ReadBackDone(const std::string& name, bool same) override {
        Add("verified " + name + (same ? " same" : " different"));
    }
    void StickBusy() override { Add("busy"); }
    void RunCompleted() override { Add("completed"); }
    void RunFailed(int result, const std::string& name) override {
        Add("failed " + std::to_string(result) + " " + name);
    }
    void RunStopped() override { Add("stopped"); }
    bool StopRequested() override { return stopAfter_ >= 0 && blocks_ >= stopAfter_; }

    std::vector<std::string> lines;

private:
    // Each line notes the bytes written up to then.
    void Add(const std::string& line) { lines.push_back(line + " @" + std::to_string(bytes_)); }

    int stopAfter_;
    int blocks_ = 0;
    std::uint64_t bytes_ = 0;
};

class CopyReportTest : public CopyRunTest {
protected:
    std::intptr_t RunWith(CopyReport& report) {
        CCopyDlg dialog;
        dialog.SetSourceDir(app_.ProgramPath());
        dialog.SetDestRoot("E:\\");
        dialog.SetReport(report);
        return dialog.DoModal();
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
    EXPECT_TRUE(headless::MessageBoxes().empty());
    EXPECT_FALSE(std::filesystem::exists(Stick() / "verup.inf"));
    EXPECT_FALSE(std::filesystem::exists(Stick() / "verup.tmp"));
    EXPECT_EQ(std::filesystem::file_size(Stick() / "SYSTEM.BIN"), update::COPY_BLOCK_SIZE);
    EXPECT_FALSE(std::filesystem::exists(Stick() / "KERNEL.IMG"));
}

}  // namespace
