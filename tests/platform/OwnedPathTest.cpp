// The step on the way to a folder that another user could point elsewhere: links and folders of
// another user, and folders anyone may write to without the sticky bit, found through chains of
// links as the system follows them. Giving a file to another user needs root.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/posix/OwnedPath.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kOther = 65534;  // nobody

TEST(OwnedPath, NamesTheFirstStepAnotherUserControls) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give links and folders to another user";
    const TempDir place;
    const fs::path base = place.Path();
    // shared/ as /tmp is; roots/ and open/ (writable by anyone, not sticky) are root's.
    for (const char* name : {"shared", "roots", "open", "others"})
        fs::create_directory(base / name);
    ASSERT_EQ(::chmod((base / "shared").c_str(), 01777), 0);
    ASSERT_EQ(::chmod((base / "open").c_str(), 0777), 0);
    ASSERT_EQ(::chown((base / "others").c_str(), kOther, kOther), 0);
    fs::create_directory(base / "roots" / "stick");
    const auto link = [&](const fs::path& at, const fs::path& to, bool foreign) {
        fs::create_directory_symlink(to, at);
        if (foreign) {
            ASSERT_EQ(::lchown(at.c_str(), kOther, kOther), 0);
        }
    };
    link(base / "shared" / "foreign", base / "roots", true);
    link(base / "shared" / "own", base / "roots", false);
    link(base / "shared" / "relative", "../roots/stick", false);
    link(base / "shared" / "chain", base / "shared" / "foreign", false);
    link(base / "roots" / "back", "../shared/foreign", false);

    const std::string foreign = (base / "shared" / "foreign").string();
    const std::vector<std::pair<fs::path, std::optional<std::string>>> cases = {
        {base / "roots" / "stick", std::nullopt},
        {base / "shared" / "own" / "stick", std::nullopt},
        {base / "shared" / "relative", std::nullopt},
        {base / "shared" / "own" / "not-there-yet", std::nullopt},
        {base / "shared" / "foreign", foreign + " is a link owned by another user"},
        {base / "shared" / "foreign" / "stick", foreign + " is a link owned by another user"},
        // A link of the user's that leads through another user's link, by name or by "..".
        {base / "shared" / "chain" / "stick", foreign + " is a link owned by another user"},
        {base / "roots" / "back" / "stick", foreign + " is a link owned by another user"},
        {base / "others", (base / "others").string() + " is owned by another user"},
        // Open to all, as a FAT stick mounted for everyone: only what lies below may be swapped.
        {base / "open", std::nullopt},
        {base / "open" / "stick",
         (base / "open").string() +
             " is a folder that anyone may write to, without the sticky bit"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(platform::posix::ForeignStep(path.string()), expected) << path;
}

}  // namespace
