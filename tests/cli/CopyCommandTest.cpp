// `quintrel copy` onto several sticks at once, the real programs run as child processes: each stick
// that fails (full, write-protected, pulled, interrupted) fails on its own, the others complete.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "cli/RunningProgram.h"
#include "support/FuseProcess.h"
#include "support/ManifestBuilder.h"
#include "support/TestPackage.h"
#include "support/TmpfsMount.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMiB = 1024 * 1024;

std::string Root(char letter, const fs::path& folder) {
    return std::string{letter, ':', '\\', ' '} + folder.string();
}

// The last line of the results (the last `results` lines) that begins with the drive's name, or
// with `below`, the indented line below it.
std::string ResultOf(const RunningProgram& program, const std::string& name, std::size_t results,
                     bool below = false) {
    const auto& lines = program.Lines();
    // From the end, before the tally (in any language, the last line that names no drive): a file
    // line of the drive may come just before the results.
    const std::size_t end =
        !lines.empty() && lines.back().compare(1, 2, ":\\") != 0 ? lines.size() - 1 : lines.size();
    for (std::size_t i = end; i-- > (end >= results ? end - results : 0);) {
        if (!lines[i].starts_with(name + ": ")) continue;
        if (!below) return lines[i].substr(name.size() + 2);
        return i + 1 < lines.size() && lines[i + 1].starts_with("    ") ? lines[i + 1].substr(4)
                                                                        : "(no line below)";
    }
    return "(no result line)";
}

TEST(CopyCommand, FullWriteProtectedAndPulledSticksFailWhileTheOthersComplete) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount tmpfs sticks";
    const PackageFixture package(6, 4 * kMiB);
    TempDir sticks;
    const fs::path ok = sticks.Path() / "ok", full = sticks.Path() / "full",
                   protectedStick = sticks.Path() / "protected", pulled = sticks.Path() / "pulled",
                   second = sticks.Path() / "second";
    TmpfsMount okMount(ok, "64m"), fullMount(full, "6m"), protectedMount(protectedStick, "64m"),
        pulledMount(pulled, "64m"), secondMount(second, "64m");
    if (!okMount.Mounted()) GTEST_SKIP() << okMount.Reason();
    ASSERT_TRUE(protectedMount.RemountReadOnly());

    RunningProgram program(
        {QUINTREL_PROGRAM, "--language", "2", "copy", "--package", package.Folder(), ok, full,
         protectedStick, pulled, second},
        {"QUINTREL_DRIVE_FOLDERS=" + ok.string() + ":" + full.string() + ":" +
         protectedStick.string() + ":" + pulled.string() + ":" + second.string()});
    ASSERT_TRUE(program.WaitForLine(Root('H', pulled) + ": DATA2.BIN"));
    pulledMount.Pull();
    EXPECT_EQ(program.Wait(), 1);

    // Five results, and below the full and the write-protected stick's what the terminal knows
    // more, below the pulled one's perhaps the system's word on the write, below each complete
    // one the package written.
    constexpr std::size_t kResultLines = 10;
    EXPECT_EQ(program.Lines().back(),
              "Geschriebene USB-Sticks: 2 abgeschlossen, 3 fehlgeschlagen, 0 angehalten.");
    EXPECT_EQ(ResultOf(program, Root('E', ok), kResultLines), "Kopieren abgeschlossen wurde.");
    EXPECT_EQ(ResultOf(program, Root('I', second), kResultLines), "Kopieren abgeschlossen wurde.");
    EXPECT_TRUE(ResultOf(program, Root('F', full), kResultLines)
                    .starts_with("Disk full while accessing F:\\"));
    EXPECT_TRUE(ResultOf(program, Root('F', full), kResultLines, true)
                    .starts_with("Das Paket braucht 25.2 MB; auf dem USB-Stick sind "));
    EXPECT_TRUE(
        ResultOf(program, Root('G', protectedStick), kResultLines).ends_with(" is failed."));
    EXPECT_EQ(ResultOf(program, Root('G', protectedStick), kResultLines, true),
              "Der USB-Stick ist schreibgeschützt.");
    // The file being written when it was pulled, or the next one if the pull came between two.
    const std::string pulledResult = ResultOf(program, Root('H', pulled), kResultLines);
    EXPECT_TRUE(pulledResult == "Copying DATA2.BIN is failed." ||
                pulledResult == "Copying DATA3.BIN is failed.")
        << pulledResult;
    EXPECT_TRUE(package.IsCopiedTo(ok));
    EXPECT_TRUE(package.IsCopiedTo(second));
    // Nothing went beside the sticks, nor into the folder the pulled stick left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(sticks.Path()), fs::directory_iterator()), 5);
    EXPECT_TRUE(fs::is_empty(pulled));
}

// A folder whose permission bits forbid the user to write into it is no write-protected stick:
// each says its own. Permission bits do not stop root, so the copy runs as nobody.
TEST(CopyCommand, AFolderTheUserMayNotWriteIsToldApartFromAWriteProtectedStick) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount a read-only tmpfs stick and to run as another user";
    const fs::path setpriv = "/usr/bin/setpriv";
    if (!fs::exists(setpriv)) GTEST_SKIP() << "setpriv (util-linux) is not installed";
    const PackageFixture package(1, 1000);
    TempDir sticks;
    // nobody reads the package and reaches both sticks; only root may write `locked`.
    for (const fs::path& folder : {fs::path(package.Folder()), sticks.Path()})
        fs::permissions(folder, fs::perms(0755));
    const fs::path locked = sticks.Path() / "locked", readOnly = sticks.Path() / "read-only";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms(0755));
    TmpfsMount readOnlyMount(readOnly, "1m");
    if (!readOnlyMount.Mounted()) GTEST_SKIP() << readOnlyMount.Reason();
    fs::permissions(readOnly, fs::perms(0777));  // only the mount forbids writing
    ASSERT_TRUE(readOnlyMount.RemountReadOnly());

    RunningProgram program({setpriv, "--reuid=65534", "--regid=65534", "--clear-groups",
                            QUINTREL_PROGRAM, "--language", "0", "copy", "--any-folder",
                            "--package", package.Folder(), locked, readOnly});
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_EQ(ResultOf(program, Root('E', locked), 4, true), "You may not write to this folder.");
    EXPECT_EQ(ResultOf(program, Root('F', readOnly), 4, true), "The stick is write-protected.");
    EXPECT_TRUE(fs::is_empty(locked));
}

TEST(CopyCommand, MissingTargetsAndFilesFailWithTheProgramsMessage) {
    const PackageFixture package(2, 1000);
    TempDir sticks;
    sticks.Write("file", "x");
    fs::create_directory(sticks.Path() / "ok");
    RunningProgram program({QUINTREL_PROGRAM, "--language", "0", "copy", "--any-folder",
                            "--package", package.Folder(), (sticks.Path() / "missing").string(),
                            (sticks.Path() / "file").string(), (sticks.Path() / "ok").string()});
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_EQ(ResultOf(program, Root('E', sticks.Path() / "missing"), 4),
              "E:\\ is not accessible. The device is not ready.");
    EXPECT_EQ(ResultOf(program, Root('F', sticks.Path() / "file"), 4),
              "F:\\ is not accessible. The device is not ready.");
    EXPECT_EQ(ResultOf(program, Root('G', sticks.Path() / "ok"), 4), "Copying was completed.");
    EXPECT_FALSE(fs::exists(sticks.Path() / "missing"));
}

fs::path MadeFolder(const fs::path& folder) {
    fs::create_directory(folder);
    return folder;
}

// `quintrel copy` of four files of 64 MiB onto two empty folders, E: and F:, which takes seconds,
// in the language of the settings file or of `language`.
struct TwoSticksBeingWritten {
    explicit TwoSticksBeingWritten(std::vector<std::string> language = {})
        : program(Command(std::move(language)),
                  {"QUINTREL_DRIVE_FOLDERS=" + a.string() + ":" + b.string()}) {}
    std::vector<std::string> Command(std::vector<std::string> language) const {
        std::vector<std::string> argv = {QUINTREL_PROGRAM};
        argv.insert(argv.end(), language.begin(), language.end());
        argv.insert(argv.end(), {"copy", "--package", package.Folder(), a.string(), b.string()});
        return argv;
    }
    const PackageFixture package{4, BytesThatTakeAWhile(64 * kMiB)};
    TempDir sticks;
    const fs::path a = MadeFolder(sticks.Path() / "a");
    const fs::path b = MadeFolder(sticks.Path() / "b");
    RunningProgram program;
};

TEST(CopyCommand, InterruptEndsEveryCopyAfterItsCurrentBlock) {
    TwoSticksBeingWritten copy;
    auto& [package, sticks, a, b, program] = copy;
    ASSERT_TRUE(program.WaitForLine(Root('E', a) + ": DATA1.BIN"));
    program.Signal(SIGINT);
    EXPECT_EQ(program.Wait(), 130);
    // Each stopped, whether it was in a file or had not begun one, and holds no manifest.
    for (const fs::path& stick : {a, b}) {
        EXPECT_EQ(ResultOf(program, Root(stick == a ? 'E' : 'F', stick), 2),
                  "Stopped before the copy was complete.");
        EXPECT_FALSE(fs::exists(stick / "verup.inf"));
        EXPECT_FALSE(fs::exists(stick / "verup.tmp"));
    }
}

// The limit of open files of this process, lowered while it lives, so that a program started
// meanwhile inherits it.
class LoweredFileLimit {
public:
    explicit LoweredFileLimit(rlim_t files) {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = files;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~LoweredFileLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    LoweredFileLimit(const LoweredFileLimit&) = delete;
    LoweredFileLimit& operator=(const LoweredFileLimit&) = delete;

private:
    rlimit saved_{};
};

// With too few files for a copy process per stick, those that cannot be started fail saying why,
// in lines and in JSON; the others complete. None ends without a reason.
TEST(CopyCommand, CopiesThatCannotStartFailSayingWhy) {
    const PackageFixture package(2, 1000);
    TempDir sticks;
    std::vector<std::string> argv = {QUINTREL_PROGRAM, "--json",    "copy",
                                     "--any-folder",   "--package", package.Folder()};
    for (int i = 1; i <= 8; ++i)
        argv.push_back(MadeFolder(sticks.Path() / std::to_string(i)).string());
    const auto program = [&argv] {
        const LoweredFileLimit limit(16);
        return std::make_unique<RunningProgram>(argv);
    }();
    EXPECT_EQ(program->Wait(), 1);
    int completed = 0, notStarted = 0;
    for (const std::string& line : program->Lines()) {
        if (line.find(R"("event":"done")") != std::string::npos) ++completed;
        if (line.find(R"("event":"failed")") == std::string::npos) continue;
        EXPECT_NE(line.find(R"("code":"not-started")"), std::string::npos) << line;
        EXPECT_NE(line.find(R"("detail":"The system says: )"), std::string::npos) << line;
        ++notStarted;
    }
    EXPECT_EQ(completed + notStarted, 8);
    EXPECT_GE(notStarted, 1) << "every copy started: the limit was not low enough to test";
    EXPECT_GE(completed, 1);

    // For people: the result, and the system's word below it.
    argv.erase(argv.begin() + 1);
    const auto lines = [&argv] {
        const LoweredFileLimit limit(16);
        return std::make_unique<RunningProgram>(argv);
    }();
    EXPECT_EQ(lines->Wait(), 1);
    const auto& shown = lines->Lines();
    const auto failed = std::find_if(shown.begin(), shown.end(), [](const std::string& line) {
        return line.ends_with(": the copy process could not be started");
    });
    ASSERT_NE(failed, shown.end());
    ASSERT_NE(failed + 1, shown.end());
    EXPECT_TRUE(failed[1].starts_with("    The system says: ")) << failed[1];
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const std::string& line) {
                                return line.find("ended without a result") != std::string::npos;
                            }),
              0);
}

// The terminal's own lines follow the language: the package named at the start, the notice of
// the stop, each stopped stick and the tally.
TEST(CopyCommand, AStoppedRunSpeaksTheChosenLanguage) {
    TwoSticksBeingWritten copy({"--language", "2"});
    auto& [package, sticks, a, b, program] = copy;
    ASSERT_TRUE(program.WaitForLine(Root('E', a) + ": DATA1.BIN"));
    program.Signal(SIGINT);
    EXPECT_EQ(program.Wait(), 130);
    const auto& lines = program.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("Paket ")) << lines.front();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "Wird angehalten: Jede Kopie endet nach dem Block, den sie gerade schreibt."),
        lines.end());
    for (const fs::path& stick : {a, b})
        EXPECT_EQ(ResultOf(program, Root(stick == a ? 'E' : 'F', stick), 2),
                  "Vor dem Ende des Kopierens angehalten.");
    EXPECT_EQ(lines.back(),
              "Geschriebene USB-Sticks: 0 abgeschlossen, 0 fehlgeschlagen, 2 angehalten.");
}

// Ctrl+C after another stick failed: the run was stopped, and the status says so (130, not 1).
TEST(CopyCommand, InterruptAfterAFailureExitsAsInterrupted) {
    const PackageFixture package{4, BytesThatTakeAWhile(64 * kMiB)};
    TempDir sticks;
    const fs::path a = MadeFolder(sticks.Path() / "a"), missing = sticks.Path() / "missing";
    // The events tell when the one stick has failed and the other is being written, however slow
    // the machine.
    RunningProgram program({QUINTREL_PROGRAM, "--json", "copy", "--any-folder", "--package",
                            package.Folder(), a.string(), missing.string()});
    bool failed = false, writing = false;
    while (!(failed && writing)) {
        const std::optional<std::string> line = program.NextLine();
        ASSERT_TRUE(line) << "the program ended first";
        failed = failed || (line->find(missing.string()) != std::string::npos &&
                            line->find(R"("event":"failed")") != std::string::npos &&
                            line->find(R"("code":"not-accessible")") != std::string::npos);
        writing = writing || (line->find(a.string()) != std::string::npos &&
                              line->find("DATA1.BIN") != std::string::npos);
    }
    program.Signal(SIGINT);
    EXPECT_EQ(program.Wait(), 130);
    EXPECT_NE(program.Lines().back().find(R"("completed":0,"failed":1,"stopped":1)"),
              std::string::npos)
        << program.Lines().back();
}

// Only removable drives' roots, or folders named as drives, are written without --any-folder: any
// other target is a usage error that writes nothing anywhere.
TEST(CopyCommand, TargetsThatAreNoDrivesAreRefusedUnlessAllowed) {
    const PackageFixture package(1, 1000);
    TempDir sticks;
    const fs::path a = sticks.Path() / "a", b = sticks.Path() / "b", sub = a / "sub";
    fs::create_directories(sub);
    fs::create_directory(b);
    struct Case {
        std::vector<std::string> targets;
        std::string refused;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {{b.string()}, b.string()},     {{a.string(), b.string()}, b.string()},
        {{sub.string()}, sub.string()}, {{"/"}, "/"},
        {{a.string() + "/"}, ""},       {{(sticks.Path() / "named-but-missing").string()}, ""},
    };
    for (const Case& c : cases) {
        const std::string shown = ::testing::PrintToString(c.targets);
        std::vector<std::string> argv = {"/bin/sh",        "-c",   "exec \"$0\" \"$@\" 2>&1",
                                         QUINTREL_PROGRAM, "copy", "--package",
                                         package.Folder()};
        argv.insert(argv.end(), c.targets.begin(), c.targets.end());
        RunningProgram program(argv, {"QUINTREL_DRIVE_FOLDERS=" + a.string() + ":" +
                                      (sticks.Path() / "named-but-missing").string()});
        const int status = program.Wait();
        if (c.refused.empty()) {
            EXPECT_NE(status, 2) << shown;
            continue;
        }
        EXPECT_EQ(status, 2) << shown;
        EXPECT_EQ(program.Lines(),
                  (std::vector<std::string>{"quintrel: " + c.refused +
                                                " is not the root of a removable drive (see "
                                                "`quintrel list`); --any-folder allows it.",
                                            "Try 'quintrel copy --help'."}))
            << shown;
        EXPECT_TRUE(fs::is_empty(b)) << shown;
        EXPECT_EQ(std::distance(fs::directory_iterator(a), fs::directory_iterator()), 1) << shown;
    }
}

// The processes whose parent is `parent`.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // pid (comm) state ppid ...: the command may hold blanks, its closing bracket ends it.
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        pid_t ppid = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == parent)
            children.push_back(std::stoi(name));
    }
    return children;
}

// One stick, one run: a second `quintrel copy` onto a stick that another is writing fails at once,
// before writing anything, and says why; the first completes, its manifest on the stick. The first
// copy's process is held still meanwhile, so that it is writing the stick however fast it goes.
TEST(CopyCommand, SecondCopyOntoAStickBeingWrittenFailsAtOnce) {
    const PackageFixture package(4, 4 * kMiB);
    const PackageFixture other(1, 1000);
    TempDir sticks;
    const fs::path stick = sticks.Path() / "stick";
    fs::create_directory(stick);
    const std::vector<std::string> drives = {"QUINTREL_DRIVE_FOLDERS=" + stick.string()};
    RunningProgram first({QUINTREL_PROGRAM, "copy", "--package", package.Folder(), stick.string()},
                         drives);
    ASSERT_TRUE(first.WaitForLine(Root('E', stick) + ": verup.inf"));
    const std::vector<pid_t> copies = ChildrenOf(first.Pid());
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_EQ(::kill(copies[0], SIGSTOP), 0);
    RunningProgram second({QUINTREL_PROGRAM, "copy", "--package", other.Folder(), stick.string()},
                          drives);
    const int secondStatus = second.Wait();
    ::kill(copies[0], SIGCONT);
    EXPECT_EQ(secondStatus, 1);
    ASSERT_FALSE(second.Lines().empty());
    EXPECT_EQ(ResultOf(second, Root('E', stick), 2), "Copying verup.inf is failed.");
    const std::vector<std::string> lines = second.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    Another copy is writing this stick."),
              lines.end());
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_TRUE(package.IsCopiedTo(stick));
}

// Whether the process has ended: gone, or a zombie waiting for whoever reaps it.
bool Ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const auto close = line.rfind(')');
    return close != std::string::npos && line.find(" Z ", close) == close + 1;
}

// A copy dies with its parent: `quintrel` killed with SIGKILL takes its copy processes along, and
// the stick holds no manifest of their run.
TEST(CopyCommand, CopiesEndWhenTheProgramIsKilled) {
    TwoSticksBeingWritten copy;
    auto& [package, sticks, a, b, program] = copy;
    ASSERT_TRUE(program.WaitForLine(": DATA1.BIN"));
    const std::vector<pid_t> copies = ChildrenOf(program.Pid());
    ASSERT_EQ(copies.size(), 2u);
    program.Signal(SIGKILL);
    program.Wait();
    for (const pid_t copy : copies) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!Ended(copy) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(Ended(copy)) << "copy process " << copy << " writes on";
    }
    for (const fs::path& stick : {a, b}) EXPECT_FALSE(fs::exists(stick / "verup.inf"));
}

// A file listed twice is written twice: the copy process counts its bytes twice in the package's
// total, which every progress report carries.
TEST(CopyCommand, PackageTotalCountsAFileListedTwiceTwice) {
    using namespace std::string_literals;
    TempDir package, stick;
    const std::string manifest = ManifestBuilder().Name(2, "a.bin\0"s).Name(4, "a.bin\0"s).Bytes();
    package.Write("PROG/verup.inf", manifest);
    package.Write("PROG/a.bin", std::string(kMiB, 'a'));
    const std::string copyProgram =
        (fs::path(QUINTREL_PROGRAM).parent_path() / "quintrel-copy").string();
    RunningProgram program({copyProgram, "--report-lines", "--package", package.Path().string(),
                            stick.Path().string()});
    EXPECT_EQ(program.Wait(), 0);
    int reports = 0;
    for (const std::string& line : program.Lines()) {
        std::istringstream fields(line);
        std::string kind;
        std::uint64_t done = 0, total = 0;
        if (!(fields >> kind >> done >> total) || kind != "bytes") continue;
        ++reports;
        EXPECT_EQ(total, manifest.size() + 2 * kMiB) << line;
        EXPECT_LE(done, total) << line;
    }
    EXPECT_GE(reports, 3);  // one as each file starts
}

// A package file cut short while `quintrel copy` writes it: the stick the copy writes through
// flipfs is held still (its server stopped) once the file begins, the file is cut, and the stick
// goes on. The copy fails on that file and says that the package changed; the stick gets no
// manifest. In lines for people and in JSON.
TEST(CopyCommand, PackageChangedWhileItIsCopiedFailsThatStickSayingSo) {
#ifndef QUINTREL_FLIPFS
    GTEST_SKIP() << "flipfs is not built (libfuse3 was not found)";
#else
    if (const std::string reason = FuseUnavailableReason(); !reason.empty()) GTEST_SKIP() << reason;
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "--json" : "lines");
        const PackageFixture package(2, 32 * kMiB);
        TempDir dir;
        const fs::path source = dir.Path() / "source", mount = dir.Path() / "mount";
        fs::create_directories(source);
        fs::create_directories(mount);
        FuseProcess stick;
        ASSERT_TRUE(stick.Start({QUINTREL_FLIPFS, source, mount, "--flip", "none", "-f"}, mount))
            << stick.Error();
        std::vector<std::string> argv = {QUINTREL_PROGRAM, "copy",           "--any-folder",
                                         "--package",      package.Folder(), mount.string()};
        if (json) argv.insert(argv.begin() + 1, "--json");
        RunningProgram program(argv);
        ASSERT_TRUE(program.WaitForLine(json ? R"("file":"DATA1.BIN")" : ": DATA1.BIN"));
        stick.Freeze();
        fs::resize_file(fs::path(package.Folder()) / "PROG" / "DATA1.BIN", kMiB);
        stick.Thaw();
        EXPECT_EQ(program.Wait(), 1);
        std::string output;
        for (const std::string& line : program.Lines()) output += line + "\n";
        if (json) {
            EXPECT_NE(
                output.find(
                    R"("message":"Copying DATA1.BIN is failed.","code":"package-changed","detail":"The package changed while it was copied."})"),
                std::string::npos)
                << output;
        } else {
            EXPECT_EQ(ResultOf(program, Root('E', mount), 2), "Copying DATA1.BIN is failed.");
            EXPECT_EQ(ResultOf(program, Root('E', mount), 2, true),
                      "The package changed while it was copied.");
        }
        EXPECT_TRUE(stick.Unmount());
        EXPECT_FALSE(fs::exists(source / "verup.inf"));
        EXPECT_FALSE(fs::exists(source / "verup.tmp"));
    }
#endif
}

}  // namespace
