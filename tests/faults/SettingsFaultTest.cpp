// The program against strange settings files: it starts (in English where the language cannot be
// read), and the write when it ends never destroys what it could read.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/QuintrelApp.h"
#include "lang/LanguageTable.h"
#include "platform/headless/TestScript.h"
#include "resources/ResourceIds.h"
#include "support/SettingsCases.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"

namespace {

constexpr int kGermanEntry = 2;  // the language list's entry for German (id 2)

std::string Title(lang::LanguageId language) {
    return lang::LocalText(lang::TXT_WINDOW_TITLE, language);
}

// Runs the program from `folder`: records the window's title, picks German and presses Exit.
std::string RunAndPickGerman(const std::filesystem::path& folder) {
    headless::Reset();
    headless::SetExecutablePath((folder / "Quintrel.exe").string());
    std::string title;
    headless::WhenIdle([&] {
        platform::Dialog& window = *headless::TopDialog();
        title = window.GetText();
        headless::PickComboEntry(window, IDC_LANGUAGE, kGermanEntry);
        headless::ClickButton(window, IDCANCEL);
    });
    app::theApp.InitInstance();
    return title;
}

struct StrangeSettings {
    const char* what;
    std::function<void(const TempDir&)> make;
    lang::LanguageId shown;
    std::optional<std::string> after;  // nullopt: left exactly as it was
};

std::string HugeSettings(const std::string& value) {
    std::string text = "[Other]\n";
    const std::string line = "Key=a value that only takes room\n";
    while (text.size() < 8u << 20) text += line;
    return text + "[LANGUAGE]\nSLCT_LANG=" + value + "\n";
}

const std::string kGarbage = "\x89PNG\r\n\x1a\xff\xfe junk \x80\x81=\x01[[]";

TEST(SettingsFaultTest, ProgramStartsAndKeepsWhatItCouldRead) {
    const std::vector<StrangeSettings> cases = {
        {"garbage", [](const TempDir& d) { d.Write("Quintrel.ini", kGarbage); }, lang::LNG_EN,
         kGarbage + "\r\n[LANGUAGE]\r\nSLCT_LANG=2\r\n"},  // its first line end is CRLF
        // Beyond 1 MiB a file is not a settings file: neither read nor rewritten.
        {"huge", [](const TempDir& d) { d.Write("Quintrel.ini", HugeSettings("5")); }, lang::LNG_EN,
         std::nullopt},
        {"CRLF",
         [](const TempDir& d) {
             d.Write("Quintrel.ini", "[X]\r\nK=v\r\n[LANGUAGE]\r\nSLCT_LANG=1\r\n");
         },
         lang::LNG_FR, "[X]\r\nK=v\r\n[LANGUAGE]\r\nSLCT_LANG=2\r\n"},
        {"UTF-8 with a byte-order mark",
         [](const TempDir& d) {
             d.Write("Quintrel.ini", "\xEF\xBB\xBF[LANGUAGE]\nSLCT_LANG=1\n[X]\nK=v\n");
         },
         lang::LNG_FR, "\xEF\xBB\xBF[LANGUAGE]\nSLCT_LANG=2\n[X]\nK=v\n"},
        {"UTF-16 with a byte-order mark",
         [](const TempDir& d) {
             d.Write("Quintrel.ini", "\xFF\xFE" + Utf16("[LANGUAGE]\r\nSLCT_LANG=1\r\n"));
         },
         lang::LNG_EN, std::nullopt},
    };
    for (const StrangeSettings& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        c.make(dir);
        const std::string before = dir.Read("Quintrel.ini");
        EXPECT_EQ(RunAndPickGerman(dir.Path()), Title(c.shown));
        EXPECT_EQ(dir.Read("Quintrel.ini"), c.after.value_or(before));
    }
}

TEST(SettingsFaultTest, SettingsFolderStaysAFolder) {
    const TempDir dir;
    std::filesystem::create_directory(dir.Path() / "Quintrel.ini");
    EXPECT_EQ(RunAndPickGerman(dir.Path()), Title(lang::LNG_EN));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "Quintrel.ini"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "Quintrel.ini"));
}

// Root reads any file: the program then runs in a child process as an unprivileged user.
TEST(SettingsFaultTest, UnreadableSettingsShowEnglishAndStayAsTheyWere) {
    const TempDir dir;
    const std::string before = "[LANGUAGE]\nSLCT_LANG=1\n[X]\nK=v\n";
    dir.Write("Quintrel.ini", before);
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0777));
    std::filesystem::permissions(dir.Path() / "Quintrel.ini", std::filesystem::perms(0222));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setresgid(kNobody, kNobody, kNobody) != 0 ||
                                 ::setresuid(kNobody, kNobody, kNobody) != 0)) {
            ::_exit(2);
        }
        ::_exit(RunAndPickGerman(dir.Path()) == Title(lang::LNG_EN) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the window did not come up in English";
    std::filesystem::permissions(dir.Path() / "Quintrel.ini", std::filesystem::perms(0644));
    EXPECT_EQ(dir.Read("Quintrel.ini"), before);
}

// The key's line must be added on a disk with no room left: the write fails and the file keeps
// every byte, also those after the place of the new line.
TEST(SettingsFaultTest, FullDiskLeavesTheSettingsFileAsItWas) {
    const TempDir dir;
    TmpfsMount disk(dir.Path() / "app", "64k");
    if (!disk.Mounted()) GTEST_SKIP() << disk.Reason();
    std::string before = "[LANGUAGE]\n[Other]\n";
    const std::string last = "Last=keep me\n";
    before += std::string(4096 - before.size() - last.size() - 1, ';') + "\n" + last;
    dir.Write("app/Quintrel.ini", before);
    {
        std::ofstream filler(dir.Path() / "app" / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size())) filler.flush();
    }
    EXPECT_EQ(RunAndPickGerman(dir.Path() / "app"), Title(lang::LNG_EN));
    const std::string after = dir.Read("app/Quintrel.ini");
    EXPECT_TRUE(after == before) << "the file now ends with: " << after.substr(after.size() - 20);
}

}  // namespace
