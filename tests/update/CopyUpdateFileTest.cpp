/*
 * Runs update::CopyUpdateFile on real files in a temporary folder and checks the code it returns,
 * the bytes left on disk and the moment waiting messages are dispatched. The fixture resets the
 * headless platform before a test, and the tests that loop over sizes reset it again for each
 * round. Messages are posted with headless::PostTask, so a test sees a dispatch as a callback that
 * runs from inside the copy. The failure tests also check what is left behind: no destination when
 * the source does not open, and a partial file when the disk fills.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/TestScript.h"
#include "support/BlockPattern.h"
#include "support/RecordingReport.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"
#include "update/CopyUpdateFile.h"

namespace {

class CopyUpdateFileTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }

    std::string Path(const std::string& relative) const { return dir_.ProgramPath() + relative; }

    TempDir dir_;
};

TEST_F(CopyUpdateFileTest, CopiesByteForByteInBlocksOverAnExistingFile) {
    // The sizes lie around multiples of 512: empty, one byte short, exact, in between, and 2561 =
    // 5 * 512 + 1.
    for (const std::size_t size : {0, 511, 512, 1000, 1024, 2561}) {
        SCOPED_TRACE(size);
        headless::Reset();
        const std::string source = Pattern(size);
        dir_.Write("src.bin", source);
        // Longer than the largest source, so a copy that did not cut the old file off would leave
        // 'o' bytes at the end.
        dir_.Write("dest.bin", std::string(3000, 'o'));
        EXPECT_EQ(update::CopyUpdateFile(Path("src.bin"), Path("dest.bin")), update::COPY_OK);
        EXPECT_EQ(dir_.Read("dest.bin"), source);
        EXPECT_EQ(dir_.Read("src.bin"), source);
    }
}

TEST_F(CopyUpdateFileTest, DispatchesWaitingMessagesBeforeTheFirstBlock) {
    for (const std::size_t size : {0, 1000}) {
        SCOPED_TRACE(size);
        headless::Reset();
        dir_.Write("src.bin", Pattern(size));
        std::filesystem::remove(dir_.Path() / "dest.bin");
        bool ran = false;
        // Starts at 1 so that the 0 expected below can only come from the task.
        std::uintmax_t destSizeSeen = 1;
        headless::PostTask([&] {
            ran = true;
            // file_size throws for a missing file, so the destination has to be created, and still
            // empty, when the task runs.
            destSizeSeen = std::filesystem::file_size(dir_.Path() / "dest.bin");
        });
        EXPECT_EQ(update::CopyUpdateFile(Path("src.bin"), Path("dest.bin")), update::COPY_OK);
        EXPECT_TRUE(ran);
        EXPECT_EQ(destSizeSeen, 0u);
        EXPECT_EQ(headless::WaitingMessageCount(), 0u);
    }
}

// The window stays alive through a long copy: a message that arrives while a block is written is
// dispatched before the next block, not once the file is done.
TEST_F(CopyUpdateFileTest, DispatchesMessagesThatArriveDuringTheCopyBeforeTheNextBlock) {
    dir_.Write("src.bin", Pattern(5 * update::COPY_BLOCK_SIZE + 1));  // six blocks
    RecordingReport report;
    int written = 0;
    std::vector<int> dispatchedAfter;  // blocks written when each posted message was dispatched
    report.afterBlock = [&](int blocks) {
        written = blocks;
        // The task reads `written` when it is dispatched, not when it is posted, so a late
        // dispatch would record a higher number. No block follows the sixth, so its message is not
        // in the expected list.
        headless::PostTask([&] { dispatchedAfter.push_back(written); });
    };
    EXPECT_EQ(update::CopyUpdateFile(Path("src.bin"), Path("dest.bin"), &report), update::COPY_OK);
    EXPECT_EQ(dispatchedAfter, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(CopyUpdateFileTest, OpenFailuresLeaveThePackageAndTheDriveAlone) {
    dir_.Write("PROG/a.bin", "package data");
    std::filesystem::create_directories(dir_.Path() / "PROG/folder");
    // A drive that is the package folder itself: the destination is the open source.
    headless::SetDrive('E', DRIVE_REMOVABLE, (dir_.Path() / "PROG").string());

    EXPECT_EQ(update::CopyUpdateFile(Path("PROG\\missing.bin"), Path("out1.bin")),
              update::COPY_ERR_OPEN_SOURCE);
    EXPECT_FALSE(dir_.Exists("out1.bin"));
    EXPECT_EQ(update::CopyUpdateFile(Path("PROG\\folder"), Path("out2.bin")),
              update::COPY_ERR_OPEN_SOURCE);
    EXPECT_FALSE(dir_.Exists("out2.bin"));
    EXPECT_EQ(update::CopyUpdateFile(Path("PROG\\a.bin"), Path("no\\such\\a.bin")),
              update::COPY_ERR_OPEN_DEST);
    // E:\a.bin leads to the source file itself. Opening it for writing would empty the package
    // file, which the last check reads back.
    EXPECT_EQ(update::CopyUpdateFile(Path("PROG\\a.bin"), "E:\\a.bin"), update::COPY_ERR_OPEN_DEST);
    EXPECT_EQ(dir_.Read("PROG/a.bin"), "package data");
}

TEST_F(CopyUpdateFileTest, FullDiskKeepsThePartialFile) {
    TmpfsMount disk(dir_.Path() / "stick", "64k");
    if (!disk.Mounted()) GTEST_SKIP() << disk.Reason();
    const std::string source = Pattern(200 * 1024);
    dir_.Write("src.bin", source);
    EXPECT_EQ(update::CopyUpdateFile(Path("src.bin"), Path("stick\\big.bin")),
              update::COPY_ERR_DISK_FULL);
    const std::string partial = dir_.Read("stick/big.bin");
    EXPECT_GT(partial.size(), 0u);
    EXPECT_LT(partial.size(), source.size());
    EXPECT_EQ(partial, source.substr(0, partial.size()));
}

// A device is neither read without end nor written through: only regular files are copied.
TEST_F(CopyUpdateFileTest, DevicesAreNeitherReadNorWritten) {
    dir_.Write("src.bin", Pattern(1000));
    // /dev/zero never reaches an end of file, so a copy that accepted it would not finish.
    EXPECT_EQ(update::CopyUpdateFile("/dev/zero", Path("out.bin")), update::COPY_ERR_OPEN_SOURCE);
    EXPECT_FALSE(dir_.Exists("out.bin"));
    // /dev/full opens but refuses each write as a full disk does, so this code, not
    // COPY_ERR_DISK_FULL, shows that it is turned away before a write.
    EXPECT_EQ(update::CopyUpdateFile(Path("src.bin"), "/dev/full"), update::COPY_ERR_OPEN_DEST);
    EXPECT_EQ(update::CopyUpdateFile(Path("src.bin"), "/dev/null"), update::COPY_ERR_OPEN_DEST);
}

}  // namespace
