#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/File.h"
#include "platform/Sha256.h"
#include "platform/headless/TestScript.h"
#include "support/HangGuard.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"
#include "update/VerifyCopiedFile.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// What a copy of `bytes` read: their length and digest.
update::CopiedSource ReadOf(const std::string& bytes) {
    update::CopiedSource copied;
    platform::Sha256 digest;
    digest.Add(bytes.data(), bytes.size());
    copied.bytes = bytes.size();
    copied.digest = digest.Finish();
    return copied;
}

std::string Bytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 13 % 253);
    return bytes;
}

// The copy is read back in 1 MiB blocks: sizes on both sides of a block's end, and copies that
// differ in their last byte or in length by one byte or one block.
// The source is not read again: the copy is checked against what the copy read of it.
TEST(VerifyCopiedFile, AcceptsOnlyTheBytesReadWithOnePumpBeforeEachBlock) {
    struct Case {
        const char* what;
        std::string source;
        std::string copy;
        bool same;
        std::size_t pumps;
    };
    std::string lastByteOff = Bytes(kMiB + 1);
    lastByteOff.back() ^= 1;
    const std::vector<Case> cases = {
        {"empty", "", "", true, 1},
        {"one block", Bytes(kMiB), Bytes(kMiB), true, 2},
        {"a block and a byte", Bytes(kMiB + 1), Bytes(kMiB + 1), true, 2},
        {"two and a half blocks", Bytes(5 * kMiB / 2), Bytes(5 * kMiB / 2), true, 3},
        {"last byte differs", Bytes(kMiB + 1), lastByteOff, false, 2},
        {"copy a block short", Bytes(2 * kMiB), Bytes(kMiB), false, 2},
        {"copy a byte long", Bytes(kMiB), Bytes(kMiB + 1), false, 2},
        {"copy empty", "x", "", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless::Reset();
        TempDir dir;
        dir.Write("copy", c.copy);
        platform::File copy;
        ASSERT_TRUE(copy.Open((dir.Path() / "copy").string(), platform::File::Mode::Read));
        EXPECT_EQ(update::VerifyCopiedFile(copy, ReadOf(c.source)), c.same);
        // Each pump shows the busy cursor and takes it away.
        EXPECT_EQ(headless::BusyCursorHistory().size(), 2 * c.pumps);
    }
}

TEST(VerifyCopiedFile, CopyNotOpenFails) {
    platform::File copy;
    EXPECT_FALSE(update::VerifyCopiedFile(copy, ReadOf("")));
}

// The read-back reads the file that was written, whatever its name leads to by now: a FIFO, or
// another file, put in its place is neither waited on nor read.
TEST(VerifyCopiedFile, ReadsTheWrittenFileWhateverItsNameLeadsToNow) {
    const HangGuard guard(30);
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO renamed over the copy" : "other file renamed over the copy");
        TempDir dir;
        dir.Write("copy", "the package's bytes");
        dir.Write("other", "other bytes");
        platform::File copy;
        ASSERT_TRUE(copy.Open((dir.Path() / "copy").string(), platform::File::Mode::Read));
        if (fifo) {
            MakeFifo(dir.Path() / "fifo");
            std::filesystem::rename(dir.Path() / "fifo", dir.Path() / "copy");
        } else {
            std::filesystem::rename(dir.Path() / "other", dir.Path() / "copy");
        }
        EXPECT_TRUE(update::VerifyCopiedFile(copy, ReadOf("the package's bytes")));
    }
}

}  // namespace
