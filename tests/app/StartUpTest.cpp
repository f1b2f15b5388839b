// The application's start-up: the settings file beside the executable, the main window run
// modally, the language stored when it closes; and one whole run that copies an update.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/QuintrelApp.h"
#include "platform/headless/TestScript.h"
#include "resources/ResourceIds.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"
#include "support/TestPackage.h"

namespace {

// What the user does in the main window before it closes; the main window is the top dialog.
using UserActions = std::function<void(platform::Dialog& window)>;

// The Exit button carries IDCANCEL, so the ordinary way out is a cancel command, and the cases
// below expect the language to be stored on it all the same.
void PressExit(platform::Dialog& window) {
    headless::ClickButton(window, IDCANCEL);
}
void PressEnter(platform::Dialog& window) {
    // The dialog manager turns Enter, with the focus on no push button, into the command IDOK.
    window.Dispatch(WM_COMMAND, platform::CommandParam(IDOK, BN_CLICKED), 0);
}
// Sends the system command SC_CLOSE instead of clicking a button, which covers a separate way for
// the window to close.
void CloseBox(platform::Dialog& window) {
    headless::ChooseSystemCommand(window, SC_CLOSE);
}
// `entry` is the position in the list, not the number kept in the settings file: entry 4 is stored
// as SLCT_LANG=5.
void PickLanguage(platform::Dialog& window, int entry) {
    headless::PickComboEntry(window, IDC_LANGUAGE, entry);
}

class StartUpTest : public ::testing::Test {
protected:
    // The executable path, the drives, the idle actions and the recorded message boxes are reached
    // through free functions, outside the fixture. Without this reset they could carry over from
    // an earlier test in the same process and upset checks such as the count of message boxes.
    void SetUp() override { headless::Reset(); }

    // Runs the program with the executable `name` in the temporary folder.
    void RunProgram(const std::string& name, const UserActions& actions) {
        // The path and the idle action must be set first, because InitInstance shows the window
        // modally and returns only once it has closed.
        headless::SetExecutablePath((dir_.Path() / name).string());
        // The actions run while the window is open and have to close it. Tests may capture their
        // locals by reference, since the run is over before RunProgram returns.
        headless::WhenIdle([actions] { actions(*headless::TopDialog()); });
        // False is the result of a good run too, so it says nothing about whether the window
        // failed; the cases tell that from the settings file.
        EXPECT_FALSE(app::theApp.InitInstance());
        EXPECT_EQ(headless::TopDialog(), nullptr);
    }

    // The order of these three members matters: each is initialised from the one before it, and
    // the variable is destroyed before the folder it points into.
    TempDir dir_;
    // The user's own settings folder, used where the program's folder cannot take the file.
    const std::filesystem::path config_ = dir_.Path() / "config";
    // Keeps the tests away from the real settings of whoever runs them.
    ScopedVariable configHome_{"XDG_CONFIG_HOME", config_.string()};
};

// Runs `run` in a child process as an unprivileged user when the tests run as root, whom
// permission bits do not stop; returns the child's exit status (0 when `run` returned).
int RunAsUnprivilegedUser(const std::function<void()>& run) {
    // The child starts with a copy of this process's memory, so a headless script set up before
    // the call works in it. What the child changes in memory is lost to the parent; only files and
    // the exit status come back.
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group has to go first, because a process that has given up root may no longer change
        // its group. Setting the real, effective and saved ids together leaves no way back to
        // root.
        if (::geteuid() == 0 && (::setresgid(kNobody, kNobody, kNobody) != 0 ||
                                 ::setresuid(kNobody, kNobody, kNobody) != 0)) {
            ::_exit(2);
        }
        // An exception must not unwind into the copy of the test runner in the child, which would
        // then go on with the remaining tests. Leaving by _exit also skips the exit handlers and
        // buffered output inherited from the parent.
        try {
            run();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(::testing::Test::HasFailure() ? 4 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The statuses tell the failures apart: 2 the user could not be changed, 3 an exception, 4 a
    // failed expectation, -1 a failed fork or a child ended by a signal. HasFailure also counts
    // failures the test had recorded before the fork.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct RunCase {
    const char* name;
    std::optional<std::string> settingsBefore;  // nullopt: no settings file
    // The caption before the actions run, which reveals the language read at start.
    std::string captionShown;
    UserActions actions;
    // nullopt: the file must not exist after the run.
    std::optional<std::string> settingsAfter;
};

// Shown by its name in the test's list, so that the name stays the same from build to build.
void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

class StartUpRunTest : public StartUpTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(StartUpRunTest, ReadsShowsAndStoresTheLanguage) {
    const RunCase& c = GetParam();
    if (c.settingsBefore) dir_.Write("Quintrel.ini", *c.settingsBefore);
    std::string caption;
    RunProgram("Quintrel.exe", [&](platform::Dialog& window) {
        // Taken before the actions, so that a language picked by them cannot influence it.
        caption = window.GetText();
        c.actions(window);
    });
    EXPECT_EQ(caption, c.captionShown);
    // Checks both directions: a file that is missing and a file that should not have been created.
    // It stops here on a mismatch, as the next step reads the file.
    ASSERT_EQ(dir_.Exists("Quintrel.ini"), c.settingsAfter.has_value());
    if (c.settingsAfter) {
        // Compares the whole content, so line ends, blanks and comments count as well.
        EXPECT_EQ(dir_.Read("Quintrel.ini"), *c.settingsAfter);
    }
}

const std::string kEnglish = "System Update for Torvix";
const std::string kGerman = "System Update\u00A0f\u00FCr\u00A0Torvix";
const std::string kFrench = "Mise \u00E0 jour syst\u00E8me\u00A0pour\u00A0Torvix";

// The lambda at the end turns each case's name into part of the test's name, so names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpRunTest,
    ::testing::Values(RunCase{"FirstRunWritesEnglishOnExit", std::nullopt, kEnglish, PressExit,
                              "[LANGUAGE]\nSLCT_LANG=0\n"},
                      RunCase{"GermanKeptThroughTheCloseBox", "[LANGUAGE]\nSLCT_LANG=2\n", kGerman,
                              CloseBox, "[LANGUAGE]\nSLCT_LANG=2\n"},
                      RunCase{"DutchChosenIsStored", std::nullopt, kEnglish,
                              [](platform::Dialog& w) {
                                  // List position and stored number differ here: entry 4 gives 5,
                                  // while entries 2 and 3 in other cases give 2 and 3.
                                  PickLanguage(w, 4);
                                  PressExit(w);
                              },
                              "[LANGUAGE]\nSLCT_LANG=5\n"},
                      RunCase{"EnterStoresLikeExit", "[LANGUAGE]\nSLCT_LANG=1\n", kFrench,
                              [](platform::Dialog& w) {
                                  PickLanguage(w, 2);
                                  PressEnter(w);
                              },
                              "[LANGUAGE]\nSLCT_LANG=2\n"},
                      RunCase{"FailedWindowWritesNothing", "[LANGUAGE]\nSLCT_LANG=1\n", kFrench,
                              [](platform::Dialog& w) {
                                  PickLanguage(w, 2);
                                  // The pick alone stores nothing: entry 2 was chosen, yet the
                                  // file keeps 1 because the window ended with -1.
                                  w.EndDialog(-1);
                              },
                              "[LANGUAGE]\nSLCT_LANG=1\n"},
                      RunCase{"FailedWindowCreatesNoFile", std::nullopt, kEnglish,
                              [](platform::Dialog& w) { w.EndDialog(-1); }, std::nullopt},
                      RunCase{"OutOfRangeShowsAndStoresEnglish", "[LANGUAGE]\nSLCT_LANG=42\n",
                              kEnglish, PressExit, "[LANGUAGE]\nSLCT_LANG=0\n"},
                      RunCase{"EverythingElseSurvives",
                              "; Quintrel\r\n[Window]\r\nX=10 ; "
                              "left\r\n\r\n[language]\r\nslct_lang = 2\r\nOther=a\r\n",
                              kGerman,
                              [](platform::Dialog& w) {
                                  // Section and key are found in lower case too. Only the text
                                  // after the equals sign is replaced, so "slct_lang = 2" becomes
                                  // "slct_lang =3": the blank before the sign stays, the one after
                                  // it goes.
                                  PickLanguage(w, 3);
                                  PressExit(w);
                              },
                              "; Quintrel\r\n[Window]\r\nX=10 ; "
                              "left\r\n\r\n[language]\r\nslct_lang =3\r\nOther=a\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, SettingsFileChangesOnlyWhenTheWindowCloses) {
    dir_.Write("Quintrel.ini", "[LANGUAGE]\nSLCT_LANG=1\n");
    RunProgram("Quintrel.exe", [&](platform::Dialog& window) {
        PickLanguage(window, 2);
        // This runs inside the modal window, after the pick and before the close, so the old
        // number must still be there.
        EXPECT_EQ(dir_.Read("Quintrel.ini"), "[LANGUAGE]\nSLCT_LANG=1\n");
        PressExit(window);
    });
    EXPECT_EQ(dir_.Read("Quintrel.ini"), "[LANGUAGE]\nSLCT_LANG=2\n");
}

TEST_F(StartUpTest, SettingsFileFollowsTheExecutableName) {
    struct NameCase {
        std::string executable;
        std::string settings;
    };
    // An extension is replaced, and a name without one gets .ini appended. The second pair differs
    // from Quintrel.ini only in case, so the test needs a file system that tells the two apart.
    for (const NameCase& c : {NameCase{"X.exe", "X.ini"}, NameCase{"quintrel", "quintrel.ini"}}) {
        SCOPED_TRACE(c.executable);
        // A decoy in another language: reading it by mistake would show the French caption instead
        // of the Spanish one, and writing to it would change its number.
        dir_.Write("Quintrel.ini", "[LANGUAGE]\nSLCT_LANG=1\n");
        dir_.Write(c.settings, "[LANGUAGE]\nSLCT_LANG=3\n");
        std::string caption;
        RunProgram(c.executable, [&](platform::Dialog& window) {
            caption = window.GetText();
            PickLanguage(window, 2);
            PressExit(window);
        });
        EXPECT_EQ(caption, "Actualizaci\u00F3n del sistema\u00A0para Torvix");
        EXPECT_EQ(dir_.Read(c.settings), "[LANGUAGE]\nSLCT_LANG=2\n");
        EXPECT_EQ(dir_.Read("Quintrel.ini"), "[LANGUAGE]\nSLCT_LANG=1\n");
    }
}

TEST_F(StartUpTest, SettingsFileThatCannotBeWrittenIsLeftAsItWas) {
    const std::string before = "[LANGUAGE]\nSLCT_LANG=1\n";
    dir_.Write("Quintrel.ini", before);
    const bool asRoot = ::geteuid() == 0;
    std::filesystem::permissions(dir_.Path(), std::filesystem::perms(0755));
    // When root made the file, 0644 already keeps the unprivileged child from writing it.
    // Otherwise the child is the file's owner, and the owner's write bit has to go as well.
    std::filesystem::permissions(dir_.Path() / "Quintrel.ini",
                                 std::filesystem::perms(asRoot ? 0644 : 0444));
    headless::SetExecutablePath((dir_.Path() / "Quintrel.exe").string());
    headless::WhenIdle([] {
        PickLanguage(*headless::TopDialog(), 2);
        PressExit(*headless::TopDialog());
    });
    // The result of InitInstance is ignored; status 0 shows that the run neither crashed nor
    // threw.
    ASSERT_EQ(RunAsUnprivilegedUser([] { app::theApp.InitInstance(); }), 0)
        << "the program did not run to its end as an unprivileged user";
    EXPECT_EQ(dir_.Read("Quintrel.ini"), before);
}

// Installed where the user cannot write (such as /opt/quintrel), the program keeps the language
// in the user's own file: read at start, written when the window closes.
TEST_F(StartUpTest, InstalledProgramKeepsTheLanguageInTheUsersOwnFile) {
    namespace fs = std::filesystem;
    // The child may be another user, who must be able to pass through this folder to reach those
    // below it.
    fs::permissions(dir_.Path(), fs::perms(0755));
    const fs::path installed = dir_.Path() / "opt";
    fs::create_directories(installed);
    // No write bit for anyone, the owner included, so this holds whether or not the tests run as
    // root.
    fs::permissions(installed, fs::perms(0555));
    fs::create_directories(config_);
    fs::permissions(config_, fs::perms(0777));
    headless::SetExecutablePath((installed / "quintrel").string());

    // The first run finds no file and stores French; the second reads French and stores German.
    const struct {
        std::string shown;
        int pick;
    } runs[] = {{kEnglish, 1}, {kFrench, 2}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.pick);
        // Each run has its own process, so the second can know about French only from the file.
        // The caption is compared inside the child because the parent never sees the child's
        // variable; a mismatch comes back as status 4.
        ASSERT_EQ(RunAsUnprivilegedUser([&] {
                      std::string caption;
                      headless::WhenIdle([&] {
                          caption = headless::TopDialog()->GetText();
                          PickLanguage(*headless::TopDialog(), run.pick);
                          PressExit(*headless::TopDialog());
                      });
                      app::theApp.InitInstance();
                      EXPECT_EQ(caption, run.shown);
                  }),
                  0);
        EXPECT_EQ(TempDir::ReadFile(config_ / "quintrel/quintrel.ini"),
                  "[LANGUAGE]\nSLCT_LANG=" + std::to_string(run.pick) + "\n");
    }
    EXPECT_FALSE(fs::exists(installed / "quintrel.ini"));
}

// The whole job: the program beside its package, a stick, Copy, the completion message, Exit.
TEST_F(StartUpTest, CopiesTheUpdateToAStickAndStoresTheLanguage) {
    const PackageFiles files = SamplePackageFiles();
    const std::string manifest = WritePackage(dir_, files);
    // The stored language differs from the one picked below, so the German message proves that the
    // pick takes effect at once, before anything is stored.
    dir_.Write("Quintrel.ini", "[LANGUAGE]\nSLCT_LANG=5\n");
    const auto stick = dir_.Path() / "stick";
    std::filesystem::create_directories(stick);
    headless::SetDrive('E', DRIVE_REMOVABLE, stick.string());
    headless::SetDriveDescription('E', "TORVIX, 7.5 GB");

    RunProgram("Quintrel.exe", [&](platform::Dialog& window) {
        headless::PickComboEntry(window, IDC_LANGUAGE, 2);
        headless::ClickButton(window, IDC_COPY);
        PressExit(window);
    });

    // Stops the test unless there is exactly one message, since the next line reads the first.
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "Kopieren abgeschlossen wurde.");
    EXPECT_EQ(TempDir::ReadFile(stick / "verup.inf"), manifest);
    for (const auto& [name, content] : files)
        EXPECT_EQ(TempDir::ReadFile(stick / name), content) << name;
    // The label names each file as it is copied, after the empty text it starts with.
    std::vector<std::string> shown = headless::TextHistory(IDD_COPY_DIALOG, IDC_FILE_NAME);
    // Removes every empty text, not just the first, so the comparison covers file names alone.
    std::erase(shown, "");
    std::vector<std::string> copied = {"verup.inf"};
    for (const auto& file : files) copied.push_back(file.first);
    EXPECT_EQ(shown, copied) << "the manifest first, then the files in manifest order";
    EXPECT_EQ(dir_.Read("Quintrel.ini"), "[LANGUAGE]\nSLCT_LANG=2\n");
}

// Without the executable's path the program does not fall back to the working folder: no settings
// file is read or written there, and a package there is not copied.
TEST_F(StartUpTest, UnknownExecutablePathFindsNothingInTheWorkingFolder) {
    WritePackage(dir_, {{"a.bin", "a"}});
    const std::string settings = "[LANGUAGE]\nSLCT_LANG=2\n";
    // The name left when .ini is appended to an empty path; with Quintrel.ini it covers two names
    // the program might look for here.
    dir_.Write(".ini", settings);
    dir_.Write("Quintrel.ini", settings);
    const auto stick = dir_.Path() / "stick";
    std::filesystem::create_directories(stick);
    headless::SetDrive('E', DRIVE_REMOVABLE, stick.string());
    const auto before = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is put back right after the run,
    // before an ASSERT can leave the test early and before the temporary folder is removed.
    std::filesystem::current_path(dir_.Path());

    std::string caption;
    // RunProgram cannot be used here, as it always sets a path inside the temporary folder.
    headless::SetExecutablePath("");
    headless::WhenIdle([&] {
        platform::Dialog& window = *headless::TopDialog();
        caption = window.GetText();
        headless::ClickButton(window, IDC_INSTRUCTIONS);
        headless::ClickButton(window, IDC_COPY);
        PickLanguage(window, 2);
        PressExit(window);
    });
    EXPECT_FALSE(app::theApp.InitInstance());
    std::filesystem::current_path(before);

    EXPECT_EQ(caption, "System Update for Torvix");  // English: no settings file was read
    EXPECT_TRUE(headless::OpenedDocuments().empty());
    std::vector<std::string> texts;
    for (const auto& box : headless::MessageBoxes()) texts.push_back(box.text);
    // Instructions and Copy together give three messages; the last two are compared by index, so
    // the count must be right first.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "verup.inf is not found.");
    EXPECT_EQ(texts[2], "Media writing could not be completed.");
    EXPECT_TRUE(std::filesystem::is_empty(stick));
    EXPECT_EQ(dir_.Read(".ini"), settings);
    EXPECT_EQ(dir_.Read("Quintrel.ini"), settings);
}

}  // namespace
