// Where the settings file lives on POSIX: beside the program in a folder the user can write, else
// the user's own file under the XDG configuration folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/SettingsLocation.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Permission bits do not stop root: as root the choice is made in a child process running as an
// unprivileged user, who gets the answer's two parts back through a pipe.
platform::SettingsLocation ChooseAsUser(const std::string& beside) {
    if (::geteuid() != 0) return platform::ChooseSettingsLocation(beside);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setresgid(kNobody, kNobody, kNobody) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0)
            ::_exit(2);
        const platform::SettingsLocation location = platform::ChooseSettingsLocation(beside);
        const std::string answer = (location.writable ? "1" : "0") + location.path;
        const bool written = ::write(pipeEnds[1], answer.data(), answer.size()) ==
                             static_cast<ssize_t>(answer.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(pipeEnds[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.empty())
        throw std::runtime_error("the choice as an unprivileged user failed");
    return {answer.substr(1), answer[0] == '1'};
}

class SettingsLocationTest : public ::testing::Test {
protected:
    SettingsLocationTest() {
        // An unprivileged user must reach every folder of the test, as a user reaches their own.
        fs::permissions(dir_.Path(), fs::perms(0777));
        fs::create_directories(program_);
        fs::permissions(program_, fs::perms(0777));
    }
    ~SettingsLocationTest() override { fs::permissions(program_, fs::perms(0777)); }
    // The program's folder: the user may read it but not write it, as an installed program's.
    void MakeProgramFolderReadOnly() { fs::permissions(program_, fs::perms(0555)); }
    void WriteBeside(fs::perms permissions) {
        dir_.Write("program/quintrel.ini", "[LANGUAGE]\nSLCT_LANG=2\n");
        fs::permissions(beside_, permissions);
    }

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

    WriteBeside(fs::perms(0666));
    const platform::SettingsLocation existing = ChooseAsUser(beside_);
    EXPECT_EQ(existing.path, beside_);
    EXPECT_TRUE(existing.writable);
    EXPECT_FALSE(fs::exists(config_)) << "no per-user folder for a portable program";
}

TEST_F(SettingsLocationTest, ReadOnlyFileInAWritableFolderIsReadAndNeverWritten) {
    WriteBeside(fs::perms(0444));
    const platform::SettingsLocation location = ChooseAsUser(beside_);
    EXPECT_EQ(location.path, beside_);
    EXPECT_FALSE(location.writable);
}

TEST_F(SettingsLocationTest, ReadOnlyProgramFolderUsesTheUsersOwnFile) {
    fs::create_directories(config_);
    fs::permissions(config_, fs::perms(0777));
    WriteBeside(fs::perms(0444));
    MakeProgramFolderReadOnly();
    const platform::SettingsLocation location = ChooseAsUser(beside_);
    EXPECT_EQ(location.path, (config_ / "quintrel" / "quintrel.ini").string());
    EXPECT_TRUE(location.writable);
    ASSERT_TRUE(fs::is_directory(config_ / "quintrel")) << "the folder is made for the write";
    EXPECT_EQ(fs::status(config_ / "quintrel").permissions(), fs::perms(0700));
}

TEST_F(SettingsLocationTest, WritableFileBesideTheProgramWinsInAReadOnlyFolder) {
    WriteBeside(fs::perms(0666));
    MakeProgramFolderReadOnly();
    const platform::SettingsLocation location = ChooseAsUser(beside_);
    EXPECT_EQ(location.path, beside_);
    EXPECT_TRUE(location.writable);
}

TEST_F(SettingsLocationTest, ConfigurationFolderFollowsTheXdgRule) {
    MakeProgramFolderReadOnly();
    fs::create_directories(dir_.Path() / "home");
    fs::permissions(dir_.Path() / "home", fs::perms(0777));
    struct Case {
        std::optional<std::string> configHome;
        fs::path expected;
    };
    const fs::path atHome = dir_.Path() / "home/.config/quintrel/quintrel.ini";
    for (const Case& c :
         {Case{std::nullopt, atHome}, Case{"", atHome}, Case{"relative/config", atHome}}) {
        SCOPED_TRACE(c.configHome.value_or("(unset)"));
        const ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
        const platform::SettingsLocation location = ChooseAsUser(beside_);
        EXPECT_EQ(location.path, c.expected.string());
        EXPECT_TRUE(location.writable);
    }
}

TEST_F(SettingsLocationTest, NoWriteWhereTheUsersFolderCannotBeMade) {
    MakeProgramFolderReadOnly();
    const ScopedVariable configHome("XDG_CONFIG_HOME", (program_ / "config").string());
    const platform::SettingsLocation location = ChooseAsUser(beside_);
    EXPECT_EQ(location.path, (program_ / "config/quintrel/quintrel.ini").string());
    EXPECT_FALSE(location.writable);
}

}  // namespace
