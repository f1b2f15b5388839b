// Where the settings file lives on POSIX: beside the program in a folder the user can write, else
// the user's own file under the XDG configuration folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SettingsLocation.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Runs platform::ChooseSettingsLocation over small folder trees whose modes and owners differ, and
// checks which path it names and whether that path may be written. The fixture builds the tree in
// a temporary folder and points XDG_CONFIG_HOME and HOME into it. Each test then sets its
// permissions and asks through ChooseAsUser. In a root run that call forks, so files, modes and
// variables must be in place before it: the child sees the state at the fork, and its answer comes
// back as text.
constexpr uid_t kNobody = 65534;

// Permission bits do not stop root: as root the choice is made in a child process running as an
// unprivileged user (nobody), who gets the answer's three parts back through a pipe. The user's
// folder is made as the window makes it, unless `makeUserFolder` is false (the terminal commands).
platform::SettingsLocation ChooseAsUser(const std::string& beside, bool makeUserFolder = true) {
    if (::geteuid() != 0) return platform::ChooseSettingsLocation(beside, makeUserFolder);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user is no longer root, the process may not change its
        // group to another.
        if (::setresgid(kNobody, kNobody, kNobody) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0)
            ::_exit(2);
        const platform::SettingsLocation location =
            platform::ChooseSettingsLocation(beside, makeUserFolder);
        // The answer is one digit, the path, a newline and the preset. The path must hold no
        // newline, since the parent splits at the first one.
        const std::string answer =
            (location.writable ? "1" : "0") + location.path + '\n' + location.preset;
        // The child leaves by _exit, so that this copy of the test process runs no further tests
        // and no destructors of the fixture it shares on disk with the parent.
        const bool written = ::write(pipeEnds[1], answer.data(), answer.size()) ==
                             static_cast<ssize_t>(answer.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(pipeEnds[1]);
    // The parent has closed its write end above. While that stayed open, read would not report the
    // end of the data and the loop would hang.
    std::string answer;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    // The wait comes after the pipe is drained, as a child blocked on a full pipe could not end.
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.empty())
        throw std::runtime_error("the choice as an unprivileged user failed");
    const std::size_t end = answer.find('\n');
    // For "1/a\n/b" the newline is at 3: substr(1, 2) gives the path "/a", the digit gives true
    // and substr(4) gives the preset "/b".
    return {answer.substr(1, end - 1), answer[0] == '1', answer.substr(end + 1)};
}

class SettingsLocationTest : public ::testing::Test {
protected:
    SettingsLocationTest() {
        // An unprivileged user must reach every folder of the test, as a user reaches their own.
        fs::permissions(dir_.Path(), fs::perms(0777));
        // The mode is set in a separate step because the umask may take bits away from a newly
        // made folder. config_ is left unmade, which the first test relies on.
        fs::create_directories(program_);
        fs::permissions(program_, fs::perms(0777));
    }
    // Runs before dir_ is destroyed: in a folder of mode 0555 an ordinary user cannot delete the
    // file.
    ~SettingsLocationTest() override { fs::permissions(program_, fs::perms(0777)); }
    // The program's folder: the user may read it but not write it, as an installed program's.
    void MakeProgramFolderReadOnly() { fs::permissions(program_, fs::perms(0555)); }
    // Outside a root run, call this before MakeProgramFolderReadOnly, since a new file needs a
    // writable folder.
    void WriteBeside(fs::perms permissions) {
        dir_.Write("program/quintrel.ini", "[LANGUAGE]\nSLCT_LANG=2\n");
        fs::permissions(beside_, permissions);
    }

    // Must stay the first member: the members below are initialised from its path, in order of
    // declaration.
    TempDir dir_;
    const fs::path program_ = dir_.Path() / "program";
    const std::string beside_ = (program_ / "quintrel.ini").string();
    const fs::path config_ = dir_.Path() / "config";
    ScopedVariable configHome_{"XDG_CONFIG_HOME", config_.string()};
    ScopedVariable home_{"HOME", (dir_.Path() / "home").string()};
};

TEST_F(SettingsLocationTest, WritableProgramFolderKeepsTheFileBesideTheProgram) {
    const platform::SettingsLocation fresh = ChooseAsUser(beside_);
    EXPECT_EQ(fresh.path, beside_);
    EXPECT_TRUE(fresh.writable);

    // In a root run the file belongs to root, so the child needs the write bit for others.
    WriteBeside(fs::perms(0666));
    const platform::SettingsLocation existing = ChooseAsUser(beside_);
    EXPECT_EQ(existing.path, beside_);
    EXPECT_TRUE(existing.writable);
    EXPECT_FALSE(fs::exists(config_)) << "no per-user folder for a portable program";
}

TEST_F(SettingsLocationTest, ReadOnlyFileInAWritableFolderIsReadAndNeverWritten) {
    // The folder would allow a new file, but the mode of the existing one decides.
    WriteBeside(fs::perms(0444));
    const platform::SettingsLocation location = ChooseAsUser(beside_);
    EXPECT_EQ(location.path, beside_);
    EXPECT_FALSE(location.writable);
}

TEST_F(SettingsLocationTest, ReadOnlyProgramFolderUsesTheUsersOwnFileAfterThePreset) {
    fs::create_directories(config_);
    // Lets the child, which is not the owner in a root run, make its own folder in here.
    fs::permissions(config_, fs::perms(0777));
    WriteBeside(fs::perms(0444));
    MakeProgramFolderReadOnly();
    const std::string userFile = (config_ / "quintrel" / "quintrel.ini").string();

    // The terminal commands make nothing; they read the administrator's file beside the program.
    const platform::SettingsLocation reading = ChooseAsUser(beside_, false);
    // This check must precede the window's call, which makes the folder. config_ is already open
    // to the child, so the missing folder is what keeps writable false.
    EXPECT_EQ(reading.ReadPath(), beside_);
    EXPECT_FALSE(reading.writable);
    EXPECT_FALSE(fs::exists(config_ / "quintrel"));

    const platform::SettingsLocation window = ChooseAsUser(beside_);
    EXPECT_EQ(window.path, userFile);
    EXPECT_EQ(window.ReadPath(), beside_) << "the preset until the user has a file";
    EXPECT_TRUE(window.writable);
    ASSERT_TRUE(fs::is_directory(config_ / "quintrel")) << "the folder is made for the write";
    EXPECT_EQ(fs::status(config_ / "quintrel").permissions(), fs::perms(0700));

    dir_.Write("config/quintrel/quintrel.ini", "[LANGUAGE]\nSLCT_LANG=3\n");
    // A root run has just written the file as root, and a file of another user would be refused.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(userFile.c_str(), kNobody, kNobody), 0);
    }
    EXPECT_EQ(ChooseAsUser(beside_).ReadPath(), userFile) << "the user's own file, once there";
}

// A folder or file that is not the user's own (another user's, writable by others, a link) is
// neither read nor written: the language reads 0.
TEST_F(SettingsLocationTest, UsersFolderAndFileCountOnlyWhenTheUserOwnsThem) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to another user";
    MakeProgramFolderReadOnly();
    WriteBeside(fs::perms(0444));
    const fs::path folder = config_ / "quintrel", file = folder / "quintrel.ini";
    const fs::path victim = dir_.Path() / "victim.ini";
    const auto ownedBy = [](const fs::path& path, uid_t user, fs::perms permissions) {
        // lchown changes a link itself, whereas fs::permissions follows it and would alter the
        // target, so links skip that step.
        ASSERT_EQ(::lchown(path.c_str(), user, user), 0);
        if (!fs::is_symlink(path)) fs::permissions(path, permissions);
    };
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    // Each case spoils one thing in a folder that is otherwise acceptable: owned by kNobody with
    // mode 0700.
    const std::vector<Case> cases = {
        {"folder of another user", [&] { ownedBy(folder, 0, fs::perms(0755)); }},
        {"folder writable by others", [&] { ownedBy(folder, kNobody, fs::perms(0777)); }},
        {"folder that is a link",
         [&] {
             // The moved folder keeps its good owner and mode, leaving the link as the sole ground
             // for refusal.
             fs::rename(folder, config_ / "elsewhere");
             fs::create_directory_symlink(config_ / "elsewhere", folder);
             ownedBy(folder, kNobody, {});
         }},
        {"file of another user",
         [&] {
             dir_.Write("config/quintrel/quintrel.ini", "[LANGUAGE]\nSLCT_LANG=3\n");
             // Mode 0644 lets the child read the file, so the refusal has to come from the owner.
             ownedBy(file, 0, fs::perms(0644));
         }},
        {"file writable by others",
         [&] {
             dir_.Write("config/quintrel/quintrel.ini", "[LANGUAGE]\nSLCT_LANG=3\n");
             ownedBy(file, kNobody, fs::perms(0666));
         }},
        {"file that is a link",
         [&] {
             fs::create_symlink(victim, file);
             ownedBy(file, kNobody, {});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, links included; remove_all deletes a link without
        // touching its target.
        fs::remove_all(config_);
        fs::create_directories(folder);
        fs::permissions(config_, fs::perms(0777));
        ownedBy(folder, kNobody, fs::perms(0700));
        dir_.Write("victim.ini", "victim's own\n");
        c.make();
        const platform::SettingsLocation location = ChooseAsUser(beside_);
        EXPECT_EQ(location.ReadPath(), "");
        EXPECT_FALSE(location.writable);
    }
}

TEST_F(SettingsLocationTest, WritableFileBesideTheProgramWinsInAReadOnlyFolder) {
    // A folder of mode 0555 blocks making, renaming and deleting entries, but not changing the
    // contents of a file with mode 0666.
    WriteBeside(fs::perms(0666));
    MakeProgramFolderReadOnly();
    const platform::SettingsLocation location = ChooseAsUser(beside_);
    EXPECT_EQ(location.path, beside_);
    EXPECT_TRUE(location.writable);
}

TEST_F(SettingsLocationTest, ConfigurationFolderFollowsTheXdgRule) {
    MakeProgramFolderReadOnly();
    fs::create_directories(dir_.Path() / "home");
    // The child has to make .config and the folder below it here; later rounds find them already
    // made.
    fs::permissions(dir_.Path() / "home", fs::perms(0777));
    struct Case {
        std::optional<std::string> configHome;
        fs::path expected;
    };
    const fs::path atHome = dir_.Path() / "home/.config/quintrel/quintrel.ini";
    for (const Case& c :
         {Case{std::nullopt, atHome}, Case{"", atHome}, Case{"relative/config", atHome}}) {
        SCOPED_TRACE(c.configHome.value_or("(unset)"));
        // Overrides the fixture's variable for one round; nullopt stands for unset. A relative
        // path is invalid under the XDG rule, so it leads to HOME as well.
        const ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
        const platform::SettingsLocation location = ChooseAsUser(beside_);
        EXPECT_EQ(location.path, c.expected.string());
        EXPECT_TRUE(location.writable);
    }
}

TEST_F(SettingsLocationTest, NoWriteWhereTheUsersFolderCannotBeMade) {
    MakeProgramFolderReadOnly();
    // Puts the configuration folder inside the read-only program folder, where the child cannot
    // make it. The path is still named, but is not writable.
    const ScopedVariable configHome("XDG_CONFIG_HOME", (program_ / "config").string());
    const platform::SettingsLocation location = ChooseAsUser(beside_);
    EXPECT_EQ(location.path, (program_ / "config/quintrel/quintrel.ini").string());
    EXPECT_FALSE(location.writable);
}

}  // namespace
