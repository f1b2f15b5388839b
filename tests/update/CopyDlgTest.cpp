#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"
#include "resources/ResourceIds.h"
#include "support/FolderEvents.h"
#include "support/ManifestBuilder.h"
#include "support/MessageBoxes.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"
#include "update/CopyDlg.h"

namespace {

using namespace std::string_literals;

// An application folder with its package, and a removable drive E: on a temporary folder.
class CopyRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drives, message boxes and histories are shared by the whole process, so the reset comes
        // first and E: is set up after it.
        headless::Reset();
        headless::SetDrive('E', DRIVE_REMOVABLE, drive_.Path().string());
    }

    // For the next case of a table: a fresh platform, no package, an empty drive.
    void FreshCase() {
        SetUp();
        std::filesystem::remove_all(app_.Path() / "PROG");
        for (const auto& entry : std::filesystem::directory_iterator(drive_.Path()))
            std::filesystem::remove_all(entry.path());
    }

    // Lists `names` in the manifest and puts a file for each listed name in the package, unless
    // its name is in `missing`. Names use `\` as the program does.
    void Package(const std::vector<std::string>& names,
                 const std::vector<std::string>& missing = {}) {
        ManifestBuilder manifest;
        for (const std::string& name : names) {
            // The name field carries its terminating zero byte.
            manifest.Name(2, name + '\0');
            if (std::find(missing.begin(), missing.end(), name) == missing.end()) {
                // The content repeats the name as listed, backslashes included, so a file copied
                // to the wrong place shows up in the comparison. A leading backslash gives
                // "PROG//b.bin", which the file system takes as "PROG/b.bin".
                app_.Write("PROG/" + Native(name), "content of " + name);
            }
        }
        app_.Write("PROG/verup.inf", manifest.Bytes());
    }

    std::intptr_t Run(lang::LanguageId language = lang::LNG_EN) {
        update::CCopyDlg dialog;
        dialog.SetSourceDir(app_.ProgramPath());
        dialog.SetDestRoot("E:\\");
        dialog.m_nLanguage = language;
        caption_ = "";
        const std::vector<std::string> before = Listing();
        // Queued before DoModal and run by its message loop. The references it captures stay valid
        // because DoModal doesn't return before the dialog has ended.
        headless::PostTask([&] {
            // The dialog is up and waiting for its start: caption set, input taken, nothing copied.
            caption_ = dialog.GetText();
            EXPECT_TRUE(dialog.IsWindowEnabled());
            EXPECT_EQ(Listing(), before);
        });
        return dialog.DoModal();
    }

    // Every file on the drive with its size, as "name size", in name order, without opening any.
    std::vector<std::string> Listing() const {
        // Sizes come from the directory data, so this can run while a FolderEvents watcher is
        // active without adding read events of its own. Folders count as size 0.
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(drive_.Path())) {
            files.push_back(std::filesystem::relative(entry.path(), drive_.Path()).string() + " " +
                            std::to_string(entry.is_regular_file() ? entry.file_size() : 0));
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    // Every file on the drive with its content, as "name: content", in name order.
    std::vector<std::string> OnDrive() const {
        // Opens each file, so with a watcher active it may be called only after the events have
        // been taken.
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(drive_.Path())) {
            if (!entry.is_regular_file()) continue;
            files.push_back(std::filesystem::relative(entry.path(), drive_.Path()).string() + ": " +
                            TempDir::ReadFile(entry.path()));
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    static std::string Native(std::string name) {
        std::replace(name.begin(), name.end(), '\\', '/');
        return name;
    }

    // The history outlasts the dialog, which is already destroyed when the tests ask for it.
    std::vector<int> Progress() const {
        return headless::ProgressHistory(IDD_COPY_DIALOG, IDC_PROGRESS);
    }
    std::vector<std::string> Labels() const {
        return headless::TextHistory(IDD_COPY_DIALOG, IDC_FILE_NAME);
    }

    TempDir app_;
    TempDir drive_;
    std::string caption_;
};

TEST_F(CopyRunTest, CopiesTheManifestThenEveryListedFileWithProgressAndLabels) {
    // The folder has to exist beforehand: the run doesn't create it, and a listed file whose
    // folder is absent makes it fail.
    std::filesystem::create_directories(drive_.Path() / "sub");
    Package({"sub\\a.bin", "\\b.bin"});
    EXPECT_EQ(Run(lang::LNG_DE), IDOK);
    EXPECT_EQ(caption_, "Kopie");
    // The manifest counts as a file, so two listed files make three steps: 100 / 3 = 33 and 200 /
    // 3 = 66, rounded down, then 100.
    EXPECT_EQ(Progress(), (std::vector<int>{0, 33, 66, 100}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"", "verup.inf", "sub\\a.bin", "\\b.bin"}));
    EXPECT_EQ(drive_.Read("verup.inf"), app_.Read("PROG/verup.inf"));
    EXPECT_EQ(drive_.Read("sub/a.bin"), "content of sub\\a.bin");
    EXPECT_EQ(drive_.Read("b.bin"), "content of \\b.bin");
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(CopyRunTest, SetsTheBarToTheShareOfFilesStartedOnce) {
    Package({"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(Run(), IDOK);
    // Six files and the manifest make seven steps, each k * 100 / 7 rounded down: 300 / 7 gives 42
    // and 600 / 7 gives 85.
    EXPECT_EQ(Progress(), (std::vector<int>{0, 14, 28, 42, 57, 71, 85, 100}));
    // The empty text at the start, the manifest and the six files.
    EXPECT_EQ(Labels().size(), 8u);
}

TEST_F(CopyRunTest, MissingManifestShowsOnlyTheReadersMessage) {
    // No package was written, so the run ends at the manifest, before the bar moves or anything
    // reaches the drive.
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "verup.inf is not found.");
    EXPECT_EQ(Progress(), std::vector<int>{0});
    EXPECT_TRUE(std::filesystem::is_empty(drive_.Path()));
}

// The manifest reaches the drive under another name and gets its own only once every listed file
// is written and read back; an older manifest is gone before the first file is replaced. Each file
// is read back while it is still open from its writing: the very file written is read.
TEST_F(CopyRunTest, OldManifestGoesFirstAndTheNewOneIsNamedLastAfterEveryFileIsReadBack) {
    drive_.Write("verup.inf", "older manifest");
    drive_.Write("a.bin", "older a");
    Package({"a.bin", "b.bin"});
    FolderEvents events(drive_.Path());
    EXPECT_EQ(Run(), IDOK);
    // Nothing else on the drive is opened, for reading or writing.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{
                                 "delete verup.inf",
                                 "create verup.tmp",
                                 "close-read verup.tmp",
                                 "close-write verup.tmp",
                                 "close-read a.bin",
                                 "close-write a.bin",
                                 "create b.bin",
                                 "close-read b.bin",
                                 "close-write b.bin",
                                 "moved-from verup.tmp",
                                 "moved-to verup.inf",
                             }));
    EXPECT_EQ(OnDrive(),
              (std::vector<std::string>{"a.bin: content of a.bin", "b.bin: content of b.bin",
                                        "verup.inf: " + app_.Read("PROG/verup.inf")}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"", "verup.inf", "a.bin", "b.bin"}));
    EXPECT_EQ(Progress(), (std::vector<int>{0, 33, 66, 100}));
}

// What the run would fail on later makes it fail before it writes anything: the drive, with an
// older package on it, is left exactly as it was. The message comes with the dialog where the run
// would have stood when it failed: on the failing file, or on the first when the stick fails; a
// manifest that cannot be read shows no file.
TEST_F(CopyRunTest, RunCertainToFailWritesNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::function<void(const std::filesystem::path& prog)> spoil;
        std::string text;
        unsigned icon;
        std::vector<int> progress;        // after the bar's 0 of the start
        std::vector<std::string> labels;  // after the label's empty start
    };
    const std::vector<Case> cases = {
        {"a refused manifest",
         {"a.bin"},
         [this](const std::filesystem::path&) {
             app_.Write("PROG/verup.inf",
                        ManifestBuilder().Name(2, "a.bin\0"s).Record(8, 3).Bytes());
         },
         "Command Error",
         MB_ICONERROR,
         {},
         {}},
        {"the stick cannot be written",
         {"a.bin", "b.bin", "c.bin"},
         [this](const std::filesystem::path&) {
             headless::SetDrive('E', DRIVE_REMOVABLE, (drive_.Path() / "gone").string());
         },
         "Copying verup.inf is failed.",
         MB_ICONWARNING,
         {25},
         {"verup.inf"}},
        {"a listed file is missing",
         {"a.bin", "b.bin", "c.bin"},
         [](const std::filesystem::path& prog) { std::filesystem::remove(prog / "b.bin"); },
         "Copying b.bin is failed.",
         MB_ICONWARNING,
         {75},
         {"b.bin"}},
        {"a listed file is a pipe",
         {"a.bin", "b.bin", "c.bin", "d.bin", "e.bin", "f.bin"},
         [](const std::filesystem::path& prog) {
             std::filesystem::remove(prog / "b.bin");
             ASSERT_EQ(::mkfifo((prog / "b.bin").c_str(), 0600), 0);
         },
         "Copying b.bin is failed.",
         MB_ICONWARNING,
         {42},
         {"b.bin"}},
        {"a listed file is a link out of the package",
         {"a.bin", "b.bin"},
         [this](const std::filesystem::path& prog) {
             std::filesystem::remove(prog / "b.bin");
             app_.Write("outside.bin", "not part of the package");
             std::filesystem::create_symlink(app_.Path() / "outside.bin", prog / "b.bin");
         },
         "Copying b.bin is failed.",
         MB_ICONWARNING,
         {100},
         {"b.bin"}},
        {"a listed file is a link inside the package",
         {"a.bin", "b.bin"},
         [](const std::filesystem::path& prog) {
             std::filesystem::remove(prog / "b.bin");
             std::filesystem::create_symlink("a.bin", prog / "b.bin");
         },
         "Copying b.bin is failed.",
         MB_ICONWARNING,
         {100},
         {"b.bin"}},
        {"a listed file's folder is not on the drive",
         {"a.bin", "sub\\b.bin", "c.bin"},
         nullptr,
         "Copying sub\\b.bin is failed.",
         MB_ICONWARNING,
         {75},
         {"sub\\b.bin"}},
        {"a listed name lands on the manifest written first",
         {"a.bin", "\\verup.tmp."},
         nullptr,
         "Copying \\verup.tmp. is failed.",
         MB_ICONWARNING,
         {100},
         {"\\verup.tmp."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshCase();
        drive_.Write("verup.inf", "older manifest");
        drive_.Write("a.bin", "older a");
        Package(c.names);
        if (c.spoil) c.spoil(app_.Path() / "PROG");
        const std::vector<std::string> before = OnDrive();
        FolderEvents events(drive_.Path());

        EXPECT_EQ(Run(), 0);
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, c.text);
        EXPECT_EQ(headless::MessageBoxes()[0].type, c.icon);
        EXPECT_EQ(events.Take(), std::vector<std::string>{});
        EXPECT_EQ(OnDrive(), before);
        std::vector<int> progress = {0};
        progress.insert(progress.end(), c.progress.begin(), c.progress.end());
        EXPECT_EQ(Progress(), progress);
        std::vector<std::string> labels = {""};
        labels.insert(labels.end(), c.labels.begin(), c.labels.end());
        EXPECT_EQ(Labels(), labels);
    }
}

// The copy would replace the very files it reads: the package, which is also the drive's content,
// stays as it is.
TEST_F(CopyRunTest, DriveThatIsThePackageFolderKeepsThePackage) {
    Package({"a.bin"});
    // Source and destination are now one folder, so deleting the old manifest or opening a file
    // for writing would destroy the package itself.
    headless::SetDrive('E', DRIVE_REMOVABLE, (app_.Path() / "PROG").string());
    const std::string manifest = app_.Read("PROG/verup.inf");
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "Copying verup.inf is failed.");
    EXPECT_EQ(app_.Read("PROG/verup.inf"), manifest);
    EXPECT_EQ(app_.Read("PROG/a.bin"), "content of a.bin");
    EXPECT_FALSE(app_.Exists("PROG/verup.tmp"));
}

TEST_F(CopyRunTest, FullDiskNamesTheDestinationWithOneBackslash) {
    // The listed file lands on a full stick.
    TmpfsMount stick(drive_.Path(), "16k");
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    Package({"\\full.bin"});
    app_.Write("PROG/full.bin", std::string(64 * 1024, 'f'));
    EXPECT_EQ(Run(), 0);
    ExpectOneMessageBox("Disk full while accessing E:\\full.bin", "Error", MB_ICONERROR);
    EXPECT_EQ(Progress(), (std::vector<int>{0, 100}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"", "\\full.bin"}));
}

// Names that are one file on a FAT or exFAT stick are refused only when they are two different
// files in the package: the later copy would replace the earlier one. One package file listed in
// several spellings is copied each time it is listed, and so is a name with one leading separator,
// which is a name under the root; the manifest listing itself is the manifest being written.
TEST_F(CopyRunTest, NamesOfOneStickFileAreRefusedOnlyWhenThePackageHoldsTwoFiles) {
    struct Case {
        const char* what;
        std::vector<std::string> listed;  // as the manifest holds them, 8-bit
        std::vector<std::string> files;  // package files, UTF-8, each holding "content of" its path
        int clash;  // slot of the name refused, 0 when the run copies every name
        std::vector<std::string> onDrive;  // after a copy, beside the manifest; or the name refused
    };
    const std::vector<Case> cases = {
        {"one name twice", {"a.bin", "a.bin"}, {"a.bin"}, 0, {"a.bin: content of a.bin"}},
        {"backslash and slash",
         {"sub\\d.bin", "sub/d.bin"},
         {"sub/d.bin"},
         0,
         {"sub/d.bin: content of sub/d.bin"}},
        {"leading separators",
         {"\\x.bin", "x.bin", "/x.bin", "/sub/y.bin"},
         {"x.bin", "sub/y.bin"},
         0,
         {"sub/y.bin: content of sub/y.bin", "x.bin: content of x.bin"}},
        {"the manifest listing itself",
         {"a.bin", "VERUP.INF", "verup.inf"},
         {"a.bin"},
         0,
         {"a.bin: content of a.bin"}},
        {"the manifest and another file in case",
         {"a.bin", "VERUP.INF"},
         {"a.bin", "VERUP.INF"},
         2,
         {"VERUP.INF"}},
        {"two files in case",
         {"README.TXT", "readme.txt"},
         {"README.TXT", "readme.txt"},
         2,
         {"readme.txt"}},
        {"trailing dot and blank", {"a.txt", "A.TXT. "}, {"a.txt", "A.TXT. "}, 2, {"A.TXT. "}},
        {"a dot component", {"sub\\x", "sub\\.\\X"}, {"sub/x", "sub/X"}, 2, {"sub\\.\\X"}},
        {"Latin-1 capitals",
         {"\xC9T\xC9.txt", "\xE9t\xE9.TXT"},
         {"\u00C9T\u00C9.txt", "\u00E9t\u00E9.TXT"},
         2,
         {"\u00E9t\u00E9.TXT"}},
        {"Windows-1252 capitals",
         {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"},
         {"\u0160\u0152\u017D\u0178", "\u0161\u0153\u017E\u00FF"},
         2,
         {"\u0161\u0153\u017E\u00FF"}},
        {"a clash after a name listed twice",
         {"a.bin", "a.bin", "B.BIN", "b.bin", "c.bin"},
         {"a.bin", "B.BIN", "b.bin", "c.bin"},
         4,
         {"b.bin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshCase();
        std::filesystem::create_directories(drive_.Path() / "sub");
        ManifestBuilder manifest;
        for (const std::string& name : c.listed) manifest.Name(2, name + '\0');
        app_.Write("PROG/verup.inf", manifest.Bytes());
        for (const std::string& file : c.files) app_.Write("PROG/" + file, "content of " + file);

        const int count = static_cast<int>(c.listed.size()) + 1;
        if (c.clash == 0) {
            EXPECT_EQ(Run(), IDOK);
            EXPECT_TRUE(headless::MessageBoxes().empty());
            std::vector<std::string> expected = c.onDrive;
            expected.push_back("verup.inf: " + app_.Read("PROG/verup.inf"));
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(OnDrive(), expected);
            // Every listed name had its turn.
            EXPECT_EQ(Labels().size(), c.listed.size() + 2);
        } else {
            EXPECT_EQ(Run(), 0);
            ExpectOneMessageBox("There is an error in verup.inf", "Error", MB_ICONWARNING);
            EXPECT_EQ(Listing(), std::vector<std::string>{"sub 0"});
            EXPECT_EQ(Progress(), (std::vector<int>{0, (c.clash + 1) * 100 / count}));
            EXPECT_EQ(Labels(), (std::vector<std::string>{"", c.onDrive.at(0)}));
        }
    }
}

// The result is not searched again: of three backslashes the first two become one and the third
// stays, which leaves two, and four become two rather than one.
TEST(CollapseDoubleBackslashes, JoinsPairsFromTheLeftWithoutOverlap) {
    EXPECT_EQ(update::CollapseDoubleBackslashes("E:\\\\x"), "E:\\x");
    EXPECT_EQ(update::CollapseDoubleBackslashes("E:\\\\\\x"), "E:\\\\x");
    EXPECT_EQ(update::CollapseDoubleBackslashes("E:\\\\\\\\x\\y"), "E:\\\\x\\y");
}

}  // namespace
