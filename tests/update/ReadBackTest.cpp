#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/TestScript.h"
#include "support/TempDir.h"
#include "update/VerifyCopiedFile.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

std::string Bytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 13 % 253);
    return bytes;
}

// The copy is read back in 1 MiB blocks: sizes on both sides of a block's end, and copies that
// differ in their last byte or in length by one byte or one block.
TEST(VerifyCopiedFile, AcceptsOnlyTheSameBytesWithOnePumpBeforeEachBlock) {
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
        dir.Write("source", c.source);
        dir.Write("copy", c.copy);
        EXPECT_EQ(update::VerifyCopiedFile((dir.Path() / "source").string(),
                                           (dir.Path() / "copy").string()),
                  c.same);
        // Each pump shows the busy cursor and takes it away.
        EXPECT_EQ(headless::BusyCursorHistory().size(), 2 * c.pumps);
    }
}

TEST(VerifyCopiedFile, MissingCopyOrSourceFails) {
    TempDir dir;
    dir.Write("source", "bytes");
    const std::string source = (dir.Path() / "source").string();
    const std::string missing = (dir.Path() / "missing").string();
    EXPECT_FALSE(update::VerifyCopiedFile(source, missing));
    EXPECT_FALSE(update::VerifyCopiedFile(missing, source));
}

}  // namespace
