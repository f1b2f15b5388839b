#include "platform/posix/TwoHalvesRead.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "support/BlockPattern.h"
#include "support/TempDir.h"

namespace {

using platform::posix::TwoHalvesRead;

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kBlock = 1024 * kKiB;

// What a single pread of the same span finds, the file ending anywhere around the halves.
TEST(TwoHalvesRead, FindsWhatOneReadFindsWhereverTheFileEnds) {
    TempDir dir;
    struct Case {
        std::size_t size;
        off_t offset;
    };
    const Case cases[] = {
        {0, 0},
        {100, 0},
        {512 * kKiB - 1, 0},  // the first half short
        {512 * kKiB, 0},      // the file ends with the first half
        {512 * kKiB + 1, 0},  // the second half one byte long
        {kBlock - 1, 0},
        {kBlock, 0},
        {kBlock + 5, 0},
        {kBlock + 5, kBlock},  // the rest of a file, short of both halves
        {kBlock, kBlock},      // at the end
        {kBlock, 3 * kBlock},  // past the end
    };
    std::vector<char> bytes(kBlock);
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size) + ", offset " + std::to_string(c.offset));
        const std::string content = Pattern(c.size, c.size);
        dir.Write("file.bin", content);
        const int fd = ::open((dir.Path() / "file.bin").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        std::fill(bytes.begin(), bytes.end(), '\xee');
        const ssize_t n = TwoHalvesRead(fd, bytes.data(), kBlock, c.offset).Finish();
        ::close(fd);
        const std::size_t from = std::min<std::size_t>(c.size, static_cast<std::size_t>(c.offset));
        const std::size_t expected = std::min(kBlock, c.size - from);
        ASSERT_EQ(n, static_cast<ssize_t>(expected));
        EXPECT_EQ(std::string(bytes.data(), expected), content.substr(from, expected));
    }
}

// A failure of either half is the read's failure, with its cause.
TEST(TwoHalvesRead, FailsAsTheSystemDoes) {
    TempDir dir;
    dir.Write("file.bin", Pattern(kBlock));
    std::vector<char> bytes(kBlock);
    const int writeOnly = ::open((dir.Path() / "file.bin").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writeOnly, 0);
    errno = 0;
    EXPECT_EQ(TwoHalvesRead(writeOnly, bytes.data(), kBlock, 0).Finish(), -1);
    EXPECT_EQ(errno, EBADF);
    ::close(writeOnly);

    const int folder = ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    errno = 0;
    EXPECT_EQ(TwoHalvesRead(folder, bytes.data(), kBlock, 0).Finish(), -1);
    EXPECT_EQ(errno, EISDIR);
    ::close(folder);
}

// A read given up before it is finished is waited for, so that its buffer may go at once, and the
// next read gets its own bytes and outcome. The read given up is long (some milliseconds), so that
// the next begins while it would still be under way.
TEST(TwoHalvesRead, ReadGivenUpIsWaitedForAndTheNextGetsItsOwnBytes) {
    TempDir dir;
    constexpr std::size_t kLong = 32 * kBlock;
    dir.Write("given-up.bin", Pattern(kLong, 1));
    dir.Write("wanted.bin", Pattern(kBlock, 2));
    const int givenUp = ::open((dir.Path() / "given-up.bin").c_str(), O_RDONLY | O_CLOEXEC);
    const int wanted = ::open((dir.Path() / "wanted.bin").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(givenUp, 0);
    ASSERT_GE(wanted, 0);
    std::vector<char> bytes(kBlock);
    std::vector<char> givenUpBytes(kLong);
    for (int round = 0; round < 10; ++round) {
        {
            const TwoHalvesRead read(givenUp, givenUpBytes.data(), kLong, 0);
            // The helper is under way before the read is given up.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::fill(bytes.begin(), bytes.end(), '\0');
        ASSERT_EQ(TwoHalvesRead(wanted, bytes.data(), kBlock, 0).Finish(),
                  static_cast<ssize_t>(kBlock));
        ASSERT_EQ(std::string(bytes.data(), bytes.size()), Pattern(kBlock, 2));
    }
    ::close(givenUp);
    ::close(wanted);
}

// Callers on several threads at once each get their own bytes: one has the helper at a time, the
// others read alone.
TEST(TwoHalvesRead, CallersAtOnceEachGetTheirOwnBytes) {
    TempDir dir;
    constexpr int kCallers = 4;
    std::vector<std::thread> callers;
    std::vector<int> wrong(kCallers, 0);
    for (int i = 0; i < kCallers; ++i) {
        const std::string name = "file" + std::to_string(i) + ".bin";
        dir.Write(name, Pattern(kBlock, i));
        callers.emplace_back([&, i, name] {
            const std::string content = Pattern(kBlock, i);
            std::vector<char> bytes(kBlock);
            const int fd = ::open((dir.Path() / name).c_str(), O_RDONLY | O_CLOEXEC);
            for (int round = 0; round < 50; ++round) {
                const ssize_t n = TwoHalvesRead(fd, bytes.data(), kBlock, 0).Finish();
                wrong[i] += n != static_cast<ssize_t>(kBlock) ||
                            std::string(bytes.data(), bytes.size()) != content;
            }
            ::close(fd);
        });
    }
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(wrong, std::vector<int>(kCallers, 0));
}

}  // namespace
