// `quintrel verify` through the real programs: sticks that hold the package, another package, a
// file changed, short or missing, no manifest, and a stick that a copy is writing, each told in
// lines and in JSON, with the exit status; and nothing on any stick changed by the verify.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cli/RunningProgram.h"
#include "support/FuseProcess.h"
#include "support/HangGuard.h"
#include "support/TempDir.h"
#include "support/TestPackage.h"

namespace {

namespace fs = std::filesystem;

// Every entry below `folder` (the folder itself included) as it stands: its times of change and
// of last change of its bytes to the nanosecond, its size, and a hash of a file's bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    const auto add = [&entries](const fs::path& path) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) return;
        std::string facts =
            std::to_string(info.st_size) + " " + std::to_string(info.st_mtim.tv_sec) + "." +
            std::to_string(info.st_mtim.tv_nsec) + " " + std::to_string(info.st_ctim.tv_sec) + "." +
            std::to_string(info.st_ctim.tv_nsec);
        if (S_ISREG(info.st_mode))
            facts += " " + std::to_string(std::hash<std::string>{}(TempDir::ReadFile(path)));
        entries[path.string()] = facts;
    };
    add(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) add(entry.path());
    return entries;
}

// A stick written by hand with the package's files as `Alter` leaves them.
struct StickCase {
    const char* name;
    void (*alter)(const fs::path& stick, const TempDir& other);
    const char* message;  // the result line after the drive's name
    const char* code;     // the JSON code of the end
};

void CopyPackage(const fs::path& from, const fs::path& stick) {
    fs::create_directories(stick);
    for (const auto& entry : fs::directory_iterator(from / "PROG"))
        fs::copy_file(entry.path(), stick / entry.path().filename());
}

TEST(VerifyCommand, EachStickSaysWhetherItHoldsThePackageOrWhatDiffersAndIsLeftAsItWas) {
    TempDir package;
    WritePackage(package, SamplePackageFiles());
    TempDir other;
    WritePackage(other, {{"OTHER.BIN", "another update"}, {"KERNEL.IMG", "kernel"}});
    const std::vector<StickCase> cases = {
        {"holds", [](const fs::path&, const TempDir&) {}, "Stick holds the package.", "completed"},
        {"other",
         [](const fs::path& stick, const TempDir& from) {
             fs::remove_all(stick);
             CopyPackage(from.Path(), stick);
         },
         "The stick holds another package: its verup.inf is not this one's.", "other-package"},
        {"changed",
         [](const fs::path& stick, const TempDir&) {
             std::string bytes = TempDir::ReadFile(stick / "SYSTEM.BIN");
             bytes[1499] ^= 1;
             std::ofstream(stick / "SYSTEM.BIN", std::ios::binary) << bytes;
         },
         "SYSTEM.BIN on the stick differs from the package.", "file-different"},
        {"longer",
         [](const fs::path& stick, const TempDir&) {
             std::ofstream(stick / "KERNEL.IMG", std::ios::app) << "!";
         },
         "KERNEL.IMG on the stick differs from the package.", "file-different"},
        {"short",
         [](const fs::path& stick, const TempDir&) { fs::resize_file(stick / "SYSTEM.BIN", 512); },
         "SYSTEM.BIN on the stick is shorter than in the package.", "file-short"},
        {"missing", [](const fs::path& stick, const TempDir&) { fs::remove(stick / "EMPTY.DAT"); },
         "EMPTY.DAT is missing on the stick.", "file-missing"},
        {"folder",
         [](const fs::path& stick, const TempDir&) {
             fs::remove(stick / "KERNEL.IMG");
             fs::create_directory(stick / "KERNEL.IMG");
         },
         "KERNEL.IMG on the stick differs from the package.", "file-different"},
        {"unfinished",
         [](const fs::path& stick, const TempDir&) {
             fs::rename(stick / "verup.inf", stick / "verup.tmp");
         },
         "The stick holds no verup.inf.", "no-manifest"},
    };
    TempDir sticks;
    std::string drives;
    std::vector<std::string> targets;
    for (const StickCase& c : cases) {
        const fs::path stick = sticks.Path() / c.name;
        CopyPackage(package.Path(), stick);
        c.alter(stick, other);
        drives += (drives.empty() ? "" : ":") + stick.string();
        targets.push_back(stick.string());
    }
    const std::vector<std::string> environment = {"QUINTREL_DRIVE_FOLDERS=" + drives};
    const auto before = Snapshot(sticks.Path());

    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "--json" : "lines");
        std::vector<std::string> argv = {QUINTREL_PROGRAM, "verify", "--package",
                                         package.Path().string()};
        if (json) argv.insert(argv.begin() + 1, "--json");
        argv.insert(argv.end(), targets.begin(), targets.end());
        RunningProgram program(argv, environment);
        EXPECT_EQ(program.Wait(), 1);
        const std::vector<std::string>& lines = program.Lines();
        const auto has = [&lines](const std::string& wanted) {
            return std::find(lines.begin(), lines.end(), wanted) != lines.end();
        };
        const auto hasPart = [&lines](const std::string& wanted) {
            return std::any_of(lines.begin(), lines.end(), [&wanted](const std::string& line) {
                return line.find(wanted) != std::string::npos;
            });
        };
        char letter = 'E';
        for (const StickCase& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string stick = (sticks.Path() / c.name).string();
            const std::string drive = std::string{letter++, ':', '\\'};
            if (json) {
                const std::string end = std::string(c.code) == "completed" ? "done" : "failed";
                EXPECT_TRUE(hasPart(R"({"target":")" + stick + R"(","drive":")" + drive + "\\\"," +
                                    R"("event":")" + end + "\""));
                EXPECT_TRUE(hasPart(R"("message":")" + std::string(c.message) + R"(","code":")" +
                                    c.code + "\"}"));
            } else {
                EXPECT_TRUE(has(drive + " " + stick + ": " + c.message));
            }
        }
        // The stick that holds the package names it, as a complete copy does.
        if (json) {
            EXPECT_TRUE(hasPart(R"("event":"verified","file":"SYSTEM.BIN")"));
            // A verify only reads: none of its events is in the writing phase.
            EXPECT_FALSE(hasPart(R"("phase":"writing")"));
        } else {
            ASSERT_TRUE(lines.front().starts_with("Package ")) << lines.front();
            const std::string fingerprint = lines.front().substr(8);
            const auto result = std::find(lines.begin(), lines.end(),
                                          "E:\\ " + targets[0] + ": Stick holds the package.");
            ASSERT_NE(result, lines.end());
            ASSERT_NE(result + 1, lines.end());
            EXPECT_EQ(*(result + 1), "    package " + fingerprint.substr(0, 16));
        }
    }
    RunningProgram holds(
        {QUINTREL_PROGRAM, "verify", "--package", package.Path().string(), targets[0]},
        environment);
    EXPECT_EQ(holds.Wait(), 0);
    EXPECT_EQ(Snapshot(sticks.Path()), before);
}

// A stick that a copy is writing is busy: the verify neither waits for it nor reads it. The
// copy's writes hang on the stick (flipfs), so that it holds the stick for as long as the test
// needs.
TEST(VerifyCommand, AStickThatACopyIsWritingIsBusy) {
#ifndef QUINTREL_FLIPFS
    GTEST_SKIP() << "flipfs is not built (libfuse3 was not found)";
#else
    if (const std::string reason = FuseUnavailableReason(); !reason.empty()) GTEST_SKIP() << reason;
    const HangGuard guard(60);
    const PackageFixture package(2, 4096);
    TempDir dir;
    const fs::path source = dir.Path() / "source", mount = dir.Path() / "mount";
    fs::create_directories(source);
    fs::create_directories(mount);
    FuseProcess server;
    ASSERT_TRUE(server.Start(
        {QUINTREL_FLIPFS, source, mount, "--hang", "DATA1.BIN", "--in", "write", "-f"}, mount))
        << server.Error();
    RunningProgram copy(
        {QUINTREL_COPY_PROGRAM, "--report-lines", "--package", package.Folder(), mount.string()});
    ASSERT_TRUE(copy.WaitForLine("file DATA1.BIN"));
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "--json" : "lines");
        std::vector<std::string> argv = {QUINTREL_PROGRAM, "verify", "--package", package.Folder(),
                                         mount.string()};
        if (json) argv.insert(argv.begin() + 1, "--json");
        RunningProgram verify(argv, {"QUINTREL_DRIVE_FOLDERS=" + mount.string()});
        EXPECT_EQ(verify.Wait(), 1);
        // The stick's end, then the tally.
        ASSERT_GE(verify.Lines().size(), 2u);
        const std::string& last = verify.Lines()[verify.Lines().size() - 2];
        if (json) {
            EXPECT_NE(last.find(R"("event":"failed")"), std::string::npos) << last;
            EXPECT_NE(last.find(R"("code":"stick-busy")"), std::string::npos) << last;
            EXPECT_EQ(verify.Lines().back(),
                      R"({"event":"summary","completed":0,"failed":1,"stopped":0})");
        } else {
            EXPECT_EQ(last, "E:\\ " + mount.string() +
                                ": The stick is busy: another copy or check holds it.");
            EXPECT_EQ(verify.Lines().back(), "Sticks checked: 0 completed, 1 failed, 0 stopped.");
        }
    }
    copy.Signal(SIGTERM);
    EXPECT_EQ(copy.Wait(), 130);
#endif
}

}  // namespace
