// The settings file on POSIX: reading and writing one integer key as the profile functions do.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Settings.h"
#include "support/HangGuard.h"
#include "support/SettingsCases.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

namespace {

// Each case from SettingsReadCases runs as a test of its own, labelled with the case's name.
class SettingsReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsReadTest, ReadsTheKeyAsTheProfileFunctionsDo) {
    const TempDir dir;
    dir.Write("q.ini", GetParam().content);
    EXPECT_EQ(platform::ReadProfileInt((dir.Path() / "q.ini").string(), "LANGUAGE", "SLCT_LANG", 0),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsReadTest, ::testing::ValuesIn(SettingsReadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing is written to the folder first, so the result can only be the default passed in.
TEST(SettingsRead, MissingFileReadsTheDefault) {
    const TempDir dir;
    EXPECT_EQ(
        platform::ReadProfileInt((dir.Path() / "none.ini").string(), "LANGUAGE", "SLCT_LANG", 0),
        0);
}

// A case without `before` starts with no file, so the write has to create it.
class SettingsWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SettingsWriteTest, ReplacesOnlyTheValueAndReadsBack) {
    const TempDir dir;
    const std::string path = (dir.Path() / "q.ini").string();
    if (GetParam().before) dir.Write("q.ini", *GetParam().before);
    // Zeroed because stat fails when the case starts without a file; the inode is compared only
    // when there was one.
    struct stat original {};
    ::stat(path.c_str(), &original);

    ASSERT_TRUE(platform::WriteProfileInt(path, "LANGUAGE", "SLCT_LANG", GetParam().value));

    EXPECT_EQ(dir.Read("q.ini"), GetParam().after);
    EXPECT_EQ(platform::ReadProfileInt(path, "LANGUAGE", "SLCT_LANG", 0), GetParam().value);
    struct stat written {};
    ::stat(path.c_str(), &written);
    // Writing in place keeps the inode, whereas renaming a new file over the old one would change
    // it.
    if (GetParam().before) {
        EXPECT_EQ(written.st_ino, original.st_ino) << "the file was replaced, not rewritten";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsWriteTest, ::testing::ValuesIn(SettingsWriteCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Refusing is not enough: the bytes must also be the same afterwards, so a write that fails
// halfway would be caught.
TEST(SettingsWrite, NeverRewritesAFileInAnotherEncoding) {
    const TempDir dir;
    dir.Write("q.ini", kUtf16Settings);
    EXPECT_FALSE(
        platform::WriteProfileInt((dir.Path() / "q.ini").string(), "LANGUAGE", "SLCT_LANG", 5));
    EXPECT_EQ(dir.Read("q.ini"), kUtf16Settings);
}

// Whatever stands at the settings path: nothing blocks, nothing but a regular file of at most
// 1 MiB (reached through no link) is read, and nothing of it is changed.
TEST(SettingsFile, SpecialAndOversizedEntriesReadAsUnreadableAndStayAsTheyWere) {
    // Opening a FIFO that has no peer can block and /dev/zero never ends, so a wrong read could
    // hang here instead of failing.
    const HangGuard guard(20);
    const std::string value = "[LANGUAGE]\nSLCT_LANG=3\n";
    // Filler of exactly 1 MiB; in an INI file a semicolon starts a comment, so padding after the
    // value leaves the key readable.
    const std::string limit(1 << 20, ';');
    struct Entry {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const std::vector<Entry> entries = {
        {"FIFO", [](const std::filesystem::path& at) { MakeFifo(at); }},
        {"link to a FIFO",
         [](const std::filesystem::path& at) {
             MakeFifo(at.string() + ".fifo");
             std::filesystem::create_symlink(at.string() + ".fifo", at);
         }},
        {"socket", [](const std::filesystem::path& at) { MakeSocket(at); }},
        {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
        {"link to a device",
         [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }},
        // A write would change the file the link leads to, someone else's perhaps.
        {"link to a settings file",
         [&](const std::filesystem::path& at) {
             // The target holds a valid 3, so a read that followed the link would return 3 instead
             // of the default 0.
             std::ofstream(at.string() + ".target") << value;
             std::filesystem::create_symlink(at.string() + ".target", at);
         }},
        {"one byte beyond 1 MiB",
         [&](const std::filesystem::path& at) {
             // `value` has 23 bytes and the filler starts at offset 22, which gives 23 + 1048554 =
             // 1048577 bytes.
             std::ofstream(at, std::ios::binary) << value << limit.substr(value.size() - 1);
         }},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.what);
        const TempDir dir;
        const std::filesystem::path at = dir.Path() / "q.ini";
        entry.make(at);
        // symlink_status looks at the link itself, so a link replaced by a regular file shows as a
        // changed type.
        const auto type = std::filesystem::symlink_status(at).type();
        // These calls follow links, so the link to a settings file gets its target's size; for a
        // FIFO, socket, folder or device the size stays 0 and is not compared.
        const auto size = std::filesystem::is_regular_file(at) ? std::filesystem::file_size(at) : 0;
        EXPECT_EQ(platform::ReadProfileInt(at.string(), "LANGUAGE", "SLCT_LANG", 0), 0);
        EXPECT_FALSE(platform::WriteProfileInt(at.string(), "LANGUAGE", "SLCT_LANG", 5));
        EXPECT_EQ(std::filesystem::symlink_status(at).type(), type);
        if (size != 0) {
            EXPECT_EQ(std::filesystem::file_size(at), size);
        }
        // Only the link to a settings file has a `.target` beside it; its content must have
        // survived the refused write.
        if (std::filesystem::exists(at.string() + ".target")) {
            EXPECT_EQ(dir.Read("q.ini.target"), value);
        }
    }
    // Exactly 1 MiB is still a settings file.
    const TempDir dir;
    // Here the filler starts at offset 23, so the file has 23 + 1048553 = 1048576 bytes, the
    // largest size accepted.
    dir.Write("q.ini", value + limit.substr(value.size()));
    EXPECT_EQ(platform::ReadProfileInt((dir.Path() / "q.ini").string(), "LANGUAGE", "SLCT_LANG", 0),
              3);
}

// Programs that end at the same moment write one after the other: each one's key survives the
// others' writes.
TEST(SettingsFile, ConcurrentWritersLoseNoKey) {
    const TempDir dir;
    const std::string path = (dir.Path() / "q.ini").string();
    constexpr int kWriters = 6;
    constexpr int kRounds = 200;
    // The pipe serves as a starting gate and carries no data.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int writer = 0; writer < kWriters; ++writer) {
        // Processes rather than threads, since the rule under test holds between separate
        // programs.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, so it neither returns into the test runner nor destroys
        // `dir`, which the parent still needs; its exit code carries the result.
        if (child == 0) {
            // All writers start together, when the parent closes its end of the pipe.
            ::close(start[1]);
            // The read returns at end of file, which comes only when every write end is closed;
            // that is why each child closes its own copy first.
            char byte;
            (void)!::read(start[0], &byte, 1);
            bool ok = true;
            // The write stands left of &&, so it still runs after an earlier round has failed and
            // `ok` remembers that failure.
            for (int round = 1; round <= kRounds; ++round)
                ok = platform::WriteProfileInt(path, "W" + std::to_string(writer), "KEY", round) &&
                     ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    // All children are reaped before the file is read, so no write is still under way. A child
    // killed by a signal counts as failed too.
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Each section must hold 200, its writer's last round. A lost update would leave a smaller
    // number, or -1 if the whole key vanished.
    for (int writer = 0; writer < kWriters; ++writer)
        EXPECT_EQ(platform::ReadProfileInt(path, "W" + std::to_string(writer), "KEY", -1), kRounds);
}

TEST(SettingsFile, RelativeOrEmptyPathsAreNeverUsed) {
    const TempDir dir;
    // The working directory belongs to the whole process, so it is saved here and restored before
    // the last checks.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    // A readable 3 lies exactly where the relative path would lead, so a result of 0 shows that
    // the path was refused, not that the file was missing.
    dir.Write(".ini", "[LANGUAGE]\nSLCT_LANG=3\n");
    EXPECT_EQ(platform::ReadProfileInt(".ini", "LANGUAGE", "SLCT_LANG", 0), 0);
    EXPECT_FALSE(platform::WriteProfileInt("", "LANGUAGE", "SLCT_LANG", 5));
    EXPECT_FALSE(platform::WriteProfileInt("q.ini", "LANGUAGE", "SLCT_LANG", 5));
    std::filesystem::current_path(before);
    // The folder was current during the writes, so a relative path that had been used would have
    // left its file here.
    EXPECT_FALSE(dir.Exists("q.ini"));
    EXPECT_EQ(dir.Read(".ini"), "[LANGUAGE]\nSLCT_LANG=3\n");
}

}  // namespace
