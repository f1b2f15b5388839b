// flipfs, the medium that lies on read: what is written reaches the source folder unchanged, and
// only the chosen file reads back other bytes, in exactly the chosen byte.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/CopyRun.h"
#include "support/FlipMount.h"
#include "support/SameBytes.h"
#include "support/TempDir.h"

namespace {

TEST(FlipFsTest, ChosenFileReadsBackWithOneByteChangedOthersAsWritten) {
    TempDir dir;
    const std::uint64_t at = 150000;  // beyond the first read request
    FlipMount mount(dir.Path() / "source", dir.Path() / "mount", "flipped.bin", at);
    if (!mount.Mounted()) GTEST_SKIP() << mount.Reason();
    const std::string bytes = Pattern(200 * 1024);
    dir.Write("mount/flipped.bin", bytes);
    dir.Write("mount/plain.bin", bytes);

    EXPECT_TRUE(SameBytes(dir.Read("mount/plain.bin"), bytes));
    const std::string flipped = dir.Read("mount/flipped.bin");
    ASSERT_EQ(flipped.size(), bytes.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) differing += flipped[i] != bytes[i];
    EXPECT_EQ(differing, 1u);
    EXPECT_EQ(flipped[at], static_cast<char>(bytes[at] ^ 1));

    // The same descriptor that wrote reads the lie too: nothing is served from a cache.
    const int fd = ::open((dir.Path() / "mount/flipped.bin").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    char byte = 0;
    ASSERT_EQ(::pwrite(fd, "x", 1, at), 1);
    ASSERT_EQ(::pread(fd, &byte, 1, at), 1);
    EXPECT_EQ(byte, 'x' ^ 1);
    ::close(fd);

    // Writes passed through unchanged, and the mount goes cleanly.
    ASSERT_TRUE(mount.Unmount());
    std::string stored = bytes;
    stored[at] = 'x';
    EXPECT_TRUE(SameBytes(dir.Read("source/flipped.bin"), stored));
    EXPECT_TRUE(SameBytes(dir.Read("source/plain.bin"), bytes));
}

}  // namespace
