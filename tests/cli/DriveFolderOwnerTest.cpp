// A folder of QUINTREL_DRIVE_FOLDERS is a drive only when it and every link on the way are the
// user's or root's: a link that another user put in a shared folder, pointing at one of root's
// folders, is not listed and not written, and stderr says why. Giving a link to another user needs
// root.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/Command.h"
#include "support/ScopedVariable.h"
#include "support/TestPackage.h"

namespace {

namespace fs = std::filesystem;

TEST(DriveFolderOwner, AnotherUsersLinkIsNeitherListedNorWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    const PackageFixture package(1, 1000);
    const TempDir place;
    const fs::path shared = place.Path() / "shared", roots = place.Path() / "roots",
                   mine = place.Path() / "mine";
    for (const fs::path& folder : {shared, roots, mine}) fs::create_directory(folder);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const fs::path foreign = shared / "foreign", own = shared / "own";
    fs::create_directory_symlink(roots, foreign);
    ASSERT_EQ(::lchown(foreign.c_str(), 65534, 65534), 0);
    fs::create_directory_symlink(mine, own);
    const ScopedVariable folders("QUINTREL_DRIVE_FOLDERS", foreign.string() + ":" + own.string());
    const std::string ignored = "Ignored drive folder " + foreign.string() + ": " +
                                foreign.string() + " is a link owned by another user.";

    const CommandResult list = RunCommand({QUINTREL_PROGRAM, "list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.output.find(ignored), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("\t" + own.string() + "\n"), std::string::npos) << list.output;
    EXPECT_EQ(list.output.find("\t" + foreign.string()), std::string::npos) << list.output;

    const CommandResult refused =
        RunCommand({QUINTREL_PROGRAM, "copy", "--package", package.Folder(), foreign.string()});
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find(ignored), std::string::npos) << refused.output;
    EXPECT_TRUE(fs::is_empty(roots));

    const CommandResult written =
        RunCommand({QUINTREL_PROGRAM, "copy", "--package", package.Folder(), own.string()});
    EXPECT_EQ(written.status, 0) << written.output;
    EXPECT_TRUE(package.IsCopiedTo(mine));
}

}  // namespace
