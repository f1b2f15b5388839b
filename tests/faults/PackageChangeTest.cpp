// The copy run against a package and a stick that change under it at exact moments: the stick
// gets exactly what the run read of the package, or the run fails with no manifest on the stick.
// The moments come from the run's own reports (a file begins, a block is written, a read-back
// ends), where the test changes the package or the stick as another program would.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SystemValues.h"
#include "support/CopyRun.h"
#include "support/FuseStick.h"
#include "support/RecordingReport.h"
#include "support/TestPackage.h"
#include "update/CopyRun.h"

namespace {

namespace fs = std::filesystem;

// Writes `bytes` over the start of the file, keeping its length: right after the run's own write or
// read of it, so that the file's times may well be the same as before (the system stamps files
// with a coarse clock); only the system's word on the write tells.
void RewriteInPlace(const fs::path& file, const std::string& bytes) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ReplaceByRename(const fs::path& file, const std::string& bytes) {
    const fs::path next = file.string() + ".next";
    std::ofstream(next, std::ios::binary) << bytes;
    fs::rename(next, file);
}

using ::testing::PrintToString;

// Whether the run reported a line that begins with `start`.
bool HasLine(const RecordingReport& report, const std::string& start) {
    return std::any_of(report.lines.begin(), report.lines.end(),
                       [&](const std::string& line) { return line.starts_with(start); });
}

class PackageChangeTest : public CopyRunTest {
protected:
    void SetUp() override {
        CopyRunTest::SetUp();
        WritePackage(app_, kFiles);
        manifest_ = app_.Read("PROG/verup.inf");
    }

    bool RunWith(RecordingReport& report) {
        return update::RunCopy(app_.ProgramPath() + "PROG\\", "E:\\", report);
    }
    fs::path Prog() const { return app_.Path() / "PROG"; }

    void ExpectChangeFails(const std::function<void(const fs::path&)>& change, bool whileRead,
                           bool opens);

    // A run that failed on `name` with no manifest of it on the stick.
    void ExpectFailedOn(const RecordingReport& report, bool ok, const std::string& name) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(report.messages, std::vector<std::string>{"Copying " + name + " is failed."});
        EXPECT_FALSE(fs::exists(Stick() / "verup.inf"));
        EXPECT_FALSE(fs::exists(Stick() / "verup.tmp"));
    }

    // a.bin spans several blocks and b.bin several pieces of the system's reads.
    const PackageFiles kFiles = {
        {"a.bin", Pattern(3000)}, {"b.bin", Pattern(3 << 20, 7)}, {"c.bin", "c"}};
    std::string manifest_;
};

// Each change of a package file after the checks, before or while it is read: the stick never gets
// other bytes than those the run read, and the run says which file changed.
TEST_F(PackageChangeTest, ListedFileChangedAfterTheChecksFailsThatFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& prog)> change;
        bool whileRead;  // during b.bin's copy rather than before it opens
        bool opens;      // b.bin still opens as a file of the package
    };
    const std::vector<Case> cases = {
        {"turned into a link to a file outside the package",
         [this](const fs::path& prog) {
             app_.Write("secret.bin", "outside the package");
             fs::remove(prog / "b.bin");
             fs::create_symlink(app_.Path() / "secret.bin", prog / "b.bin");
         },
         false, false},
        {"replaced by another file",
         [](const fs::path& prog) { ReplaceByRename(prog / "b.bin", "new"); }, false, true},
        {"cut short while it is read",
         [](const fs::path& prog) { fs::resize_file(prog / "b.bin", 100); }, true, true},
        {"grown while it is read",
         [](const fs::path& prog) {
             std::ofstream(prog / "b.bin", std::ios::binary | std::ios::app) << "more";
         },
         true, true},
        {"rewritten in place while it is read",
         [](const fs::path& prog) { RewriteInPlace(prog / "b.bin", std::string(4096, 'x')); }, true,
         true},
    };
    // A package on a folder, and on an exFAT drive, which keeps times in steps of 10 ms and has no
    // links: there only the system's word on a write in place shows it.
    for (const bool onExFat : {false, true}) {
        for (const Case& c : cases) {
            if (onExFat && !c.opens) continue;
            SCOPED_TRACE(std::string(onExFat ? "exFAT: " : "folder: ") + c.what);
            FreshStart();
            fs::remove_all(Prog());
            std::optional<FuseStick> drive;
            if (onExFat) {
                drive.emplace(Prog(), FuseStick::Format::ExFat, 64 << 20);
                if (!drive->Mounted()) GTEST_SKIP() << drive->Reason();
            }
            WritePackage(app_, kFiles);
            ExpectChangeFails(c.change, c.whileRead, c.opens);
        }
    }
}

// Runs the copy with `change` made to the package when b.bin begins, or after its first block
// while it is read: the run fails on b.bin.
void PackageChangeTest::ExpectChangeFails(const std::function<void(const fs::path&)>& change,
                                          bool whileRead, bool opens) {
    RecordingReport report;
    bool copyingB = false;
    report.atFileStart = [&](int index, const std::string&) {
        copyingB = index == 2;
        if (copyingB && !whileRead) change(Prog());
    };
    bool changed = false;
    report.afterBlock = [&](int) {
        if (copyingB && whileRead && !changed) change(Prog());
        changed = changed || copyingB;
    };
    const bool ok = RunWith(report);
    ExpectFailedOn(report, ok, "b.bin");
    EXPECT_EQ(HasLine(report, "package changed b.bin"), opens) << PrintToString(report.lines);
    if (fs::exists(Stick() / "b.bin")) {
        EXPECT_NE(OnStick("b.bin"), "outside the package");
    }
}

// The package as a whole changing while the run reads it: the manifest replaced after it was
// read (the next update arriving), or the package folder exchanged for a newer one of the same
// names. The run keeps to what it took at its start: the stick holds the old package whole, and
// the fingerprint names it.
TEST_F(PackageChangeTest, PackageReplacedDuringTheRunIsCopiedAsItWasTaken) {
    RecordingReport before;
    ASSERT_TRUE(RunWith(before));
    struct Case {
        const char* what;
        std::function<void(const fs::path& prog)> change;
    };
    const std::vector<Case> cases = {
        {"the manifest replaced after it was read",
         [](const fs::path& prog) {
             std::ofstream(prog / "new.bin", std::ios::binary) << "new";
             ReplaceByRename(prog / "verup.inf",
                             ManifestBuilder().Name(2, "new.bin\0").Name(2, "a.bin\0").Bytes());
         }},
        {"the folder exchanged for a newer one",
         [this](const fs::path& prog) {
             const TempDir& app = app_;
             app.Write("NEXT/verup.inf", ManifestBuilder().Name(2, "a.bin\0").Bytes());
             for (const auto& [name, bytes] : kFiles) app.Write("NEXT/" + name, "newer " + name);
             ASSERT_EQ(::syscall(SYS_renameat2, AT_FDCWD, (app.Path() / "NEXT").c_str(), AT_FDCWD,
                                 prog.c_str(), RENAME_EXCHANGE),
                       0);
         }},
    };
    for (const Case& c : cases) {
        for (const int moment : {1, 2}) {
            SCOPED_TRACE(std::string(c.what) + " before file " + std::to_string(moment));
            FreshStart();
            fs::remove_all(Prog());
            fs::remove_all(app_.Path() / "NEXT");
            WritePackage(app_, kFiles);
            RecordingReport report;
            report.atFileStart = [&](int index, const std::string&) {
                if (index == moment) c.change(Prog());
            };
            EXPECT_TRUE(RunWith(report));
            EXPECT_TRUE(report.messages.empty());
            EXPECT_EQ(OnStick("verup.inf"), manifest_);
            for (const auto& [name, bytes] : kFiles) EXPECT_EQ(OnStick(name), bytes) << name;
            EXPECT_FALSE(fs::exists(Stick() / "new.bin"));
            EXPECT_EQ(report.fingerprint, before.fingerprint);
        }
    }
}

// The fingerprint names the package's bytes: the same package gives the same one on every run,
// and a byte changed in any file, or in the manifest, another.
TEST_F(PackageChangeTest, FingerprintChangesWithAnyByteOfThePackage) {
    RecordingReport first;
    ASSERT_TRUE(RunWith(first));
    EXPECT_EQ(first.fingerprint.size(), 64u);
    EXPECT_EQ(first.fingerprint.find_first_not_of("0123456789abcdef"), std::string::npos);
    std::vector<std::string> seen = {first.fingerprint};
    RecordingReport again;
    ASSERT_TRUE(RunWith(again));
    EXPECT_EQ(again.fingerprint, first.fingerprint);
    for (const std::string name : {"a.bin", "b.bin", "c.bin", "verup.inf"}) {
        SCOPED_TRACE(name);
        const std::string original = app_.Read("PROG/" + name);
        // The manifest's first skipped byte, each file's last one.
        std::string changed = original;
        (name == std::string("verup.inf") ? changed[8] : changed.back()) ^= 1;
        app_.Write("PROG/" + name, changed);
        RecordingReport report;
        RunWith(report);
        app_.Write("PROG/" + name, original);
        ASSERT_FALSE(report.fingerprint.empty()) << PrintToString(report.lines);
        EXPECT_EQ(std::find(seen.begin(), seen.end(), report.fingerprint), seen.end());
        seen.push_back(report.fingerprint);
    }
}

// Another program changes a file on the stick after its read-back, before the manifest gets its
// name: the run looks once more through the stick's folder and fails on that file. On a folder and
// on the file systems of sticks.
TEST_F(PackageChangeTest, StickFileChangedAfterItsReadBackFailsThatFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> change;
    };
    const std::vector<Case> cases = {
        {"replaced", [](const fs::path& file) { ReplaceByRename(file, Pattern(3000)); }},
        {"rewritten in place", [](const fs::path& file) { RewriteInPlace(file, "XYZ"); }},
        {"removed", [](const fs::path& file) { fs::remove(file); }},
    };
    for (const std::optional<FuseStick::Format> format :
         {std::optional<FuseStick::Format>{}, std::optional{FuseStick::Format::ExFat},
          std::optional{FuseStick::Format::Fat32}}) {
        for (const Case& c : cases) {
            for (const std::string name : {"a.bin", "c.bin"}) {
                SCOPED_TRACE(std::string(!format                               ? "folder"
                                         : *format == FuseStick::Format::ExFat ? "exFAT"
                                                                               : "FAT32") +
                             ", " + c.what + ": " + name);
                FreshStart();
                std::optional<FuseStick> stick;
                if (format) {
                    stick.emplace(Stick(), *format, 64 << 20);
                    if (!stick->Mounted()) GTEST_SKIP() << stick->Reason();
                }
                RecordingReport report;
                report.afterReadBack = [&](const std::string& verified) {
                    if (verified == name) c.change(Stick() / name);
                };
                const bool ok = RunWith(report);
                ExpectFailedOn(report, ok, name);
                EXPECT_TRUE(HasLine(report, "stick changed " + name))
                    << PrintToString(report.lines);
            }
        }
    }
}

}  // namespace
