// The copy run against real faults of the medium and the package: a stick that fills up, a
// write-protected stick, a stick pulled during the run, package files that vanish or are folders.
// Faults that need mounts are skipped, with the reason, where the machine cannot mount.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "faults/DuringTheCopyRun.h"
#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"
#include "support/CopyRun.h"
#include "support/HangGuard.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"
#include "support/TestPackage.h"
#include "support/TmpfsMount.h"

namespace {

using namespace std::string_literals;

class CopyRunFaultTest : public CopyRunTest {
protected:
    // The run completes without a message, leaving the file and the package's manifest on the
    // stick.
    void ExpectCompleteRunLeaving(const std::string& name, const std::string& bytes) {
        EXPECT_EQ(Run(), IDOK);
        EXPECT_TRUE(headless::MessageBoxes().empty());
        EXPECT_EQ(OnStick(name), bytes);
        EXPECT_EQ(OnStick("verup.inf"), app_.Read("PROG/verup.inf"));
    }
};

// Room is counted before the run writes: what the old manifest and files of the same names give
// back when they are replaced counts, and each file takes whole pages of the tmpfs.
TEST_F(CopyRunFaultTest, PackageThatDoesNotFitFailsBeforeWritingCountingReplacedFiles) {
    TmpfsMount stick(Stick(), "256k");
    if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
    drive_.Write("stick/verup.inf", "older manifest");
    drive_.Write("stick/big.bin", Pattern(200 * 1024));
    const std::uint64_t free = std::filesystem::space(Stick()).available;
    // Fits to the page once the old big.bin and the old manifest are replaced by it and the new
    // manifest, of a page.
    const PackageFiles fits = {{"big.bin", Pattern(free + 200 * 1024)}};
    const PackageFiles tooBig = {{"a.bin", "a"}, {"big.bin", fits[0].second}, {"c.bin", "c"}};

    WritePackage(app_, tooBig);
    EXPECT_EQ(Run(), 0);
    ExpectOneMessage("Disk full while accessing E:\\big.bin", MB_ICONERROR);
    EXPECT_EQ(OnStick("verup.inf"), "older manifest");
    EXPECT_EQ(OnStick("big.bin"), Pattern(200 * 1024));
    EXPECT_FALSE(std::filesystem::exists(Stick() / "a.bin"));

    // Without the page that a.bin takes (one byte on it) the same big.bin fits.
    std::filesystem::remove_all(app_.Path() / "PROG");
    WritePackage(app_, fits);
    FreshPlatform();
    ExpectCompleteRunLeaving("big.bin", fits[0].second);
}

// The stick fills up under the run (another program writes to it): the files written before stay,
// but no manifest does, under either name, and the older one is gone. The full stick shows where
// big.bin's bytes first reach the system: at its flush when it is smaller than the first piece the
// system is handed, or at the write of that piece while the file is still being copied.
TEST_F(CopyRunFaultTest, StickThatFillsUpDuringTheRunKeepsTheFilesBeforeButNoManifest) {
    for (const std::size_t bigSize : {std::size_t{20} * 1024, std::size_t{300} * 1024}) {
        SCOPED_TRACE(bigSize);
        FreshPlatform();
        TmpfsMount stick(Stick(), "512k");
        if (!stick.Mounted()) GTEST_SKIP() << stick.Reason();
        drive_.Write("stick/verup.inf", "older manifest");
        const PackageFiles files = {
            {"a.bin", Pattern(8 * 1024)}, {"big.bin", Pattern(bigSize)}, {"c.bin", "c"}};
        std::filesystem::remove_all(app_.Path() / "PROG");
        WritePackage(app_, files);
        DuringTheCopyRun([&] {
            // Leaves room for the manifest and a.bin only.
            const std::uintmax_t free = std::filesystem::space(Stick()).available;
            std::ofstream(Stick() / "filler", std::ios::binary)
                << std::string(free - 16 * 1024, 'f');
        });

        EXPECT_EQ(Run(), 0);
        ExpectOneMessage("Disk full while accessing E:\\big.bin", MB_ICONERROR);
        EXPECT_EQ(OnStick("a.bin"), files[0].second);
        EXPECT_FALSE(std::filesystem::exists(Stick() / "c.bin"));
        EXPECT_FALSE(std::filesystem::exists(Stick() / "verup.inf"));
        EXPECT_FALSE(std::filesystem::exists(Stick() / "verup.tmp"));

        // With room made on the stick the same program copies again.
        std::filesystem::remove(Stick() / "filler");
        FreshPlatform();
        ExpectCompleteRunLeaving("big.bin", files[1].second);
    }
}

TEST_F(CopyRunFaultTest, WriteProtectedStickFailsAndTouchesNothing) {
    TmpfsMount stick(Stick(), "1m");
    if (stick.Mounted()) {
        drive_.Write("stick/verup.inf", "older manifest");
        drive_.Write("stick/notes.txt", "the user's notes");
        ASSERT_TRUE(stick.RemountReadOnly());
    } else if (::geteuid() != 0) {
        drive_.Write("stick/verup.inf", "older manifest");
        drive_.Write("stick/notes.txt", "the user's notes");
        std::filesystem::permissions(Stick() / "verup.inf", std::filesystem::perms::owner_read);
        std::filesystem::permissions(
            Stick(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    } else {
        GTEST_SKIP() << stick.Reason() << "; as root, permission bits protect nothing";
    }
    WritePackage(app_, {{"a.bin", "a"}});

    EXPECT_EQ(Run(), 0);
    ExpectOneMessage("Copying verup.inf is failed.", MB_ICONWARNING);
    EXPECT_EQ(OnStick("verup.inf"), "older manifest");
    EXPECT_EQ(OnStick("notes.txt"), "the user's notes");
    EXPECT_FALSE(std::filesystem::exists(Stick() / "a.bin"));
    if (!stick.Mounted()) std::filesystem::permissions(Stick(), std::filesystem::perms::owner_all);
}

// The stick goes while the last file is being written: its data is not on any medium, so the run
// must not end as a success.
TEST_F(CopyRunFaultTest, StickPulledDuringTheRunFailsWithoutACrash) {
    struct Pull {
        const char* what;
        bool onTmpfs;
        std::function<void(TmpfsMount*, const std::filesystem::path&)> pull;
    };
    const std::vector<Pull> pulls = {
        {"drive folder removed", false,
         [](TmpfsMount*, const std::filesystem::path& stick) {
             std::filesystem::remove_all(stick);
         }},
        {"stick unmounted, mount point kept", true,
         [](TmpfsMount* mount, const std::filesystem::path&) { mount->Pull(); }},
        {"stick unmounted, mount point removed", true,
         [](TmpfsMount* mount, const std::filesystem::path& stick) {
             mount->Pull();
             std::filesystem::remove(stick);
         }},
    };
    for (const Pull& pull : pulls) {
        SCOPED_TRACE(pull.what);
        FreshStart();
        std::optional<TmpfsMount> mount;
        if (pull.onTmpfs) {
            mount.emplace(Stick(), "1m");
            if (!mount->Mounted()) {
                std::printf("skipped: %s: %s\n", pull.what, mount->Reason().c_str());
                continue;
            }
        }
        WritePackage(app_, {});
        DuringTheCopyRun([&] { pull.pull(mount ? &*mount : nullptr, Stick()); });
        EXPECT_EQ(Run(), 0);
        ExpectOneMessage("Copying verup.inf is failed.", MB_ICONWARNING);
    }
}

TEST_F(CopyRunFaultTest, BrokenPackageShowsItsMessageAndWritesNothingAfter) {
    struct Fault {
        const char* what;
        std::function<void(const std::filesystem::path& prog)> spoil;
        bool duringRun;
        std::string text;
    };
    const std::vector<Fault> faults = {
        {"manifest is a folder",
         [](const std::filesystem::path& prog) {
             std::filesystem::remove(prog / "verup.inf");
             std::filesystem::create_directory(prog / "verup.inf");
         },
         false, "verup.inf is not found."},
        {"PROG is a file",
         [](const std::filesystem::path& prog) {
             std::filesystem::remove_all(prog);
             std::ofstream(prog) << "not a folder";
         },
         false, "verup.inf is not found."},
        {"listed file is a folder",
         [](const std::filesystem::path& prog) {
             std::filesystem::remove(prog / "b.bin");
             std::filesystem::create_directory(prog / "b.bin");
         },
         false, "Copying b.bin is failed."},
        // Special files are refused at once: none is waited for or read without end.
        {"listed file is a FIFO",
         [](const std::filesystem::path& prog) {
             std::filesystem::remove(prog / "b.bin");
             MakeFifo(prog / "b.bin");
         },
         false, "Copying b.bin is failed."},
        {"listed file is a socket",
         [](const std::filesystem::path& prog) {
             std::filesystem::remove(prog / "b.bin");
             MakeSocket(prog / "b.bin");
         },
         false, "Copying b.bin is failed."},
        {"listed file links to a FIFO",
         [](const std::filesystem::path& prog) {
             std::filesystem::remove(prog / "b.bin");
             MakeFifo(prog / "fifo");
             std::filesystem::create_symlink(prog / "fifo", prog / "b.bin");
         },
         false, "Copying b.bin is failed."},
        {"listed file links to an endless device",
         [](const std::filesystem::path& prog) {
             std::filesystem::remove(prog / "b.bin");
             std::filesystem::create_symlink("/dev/zero", prog / "b.bin");
         },
         false, "Copying b.bin is failed."},
        {"listed file vanishes during the run",
         [](const std::filesystem::path& prog) { std::filesystem::remove(prog / "b.bin"); }, true,
         "Copying b.bin is failed."},
    };
    const HangGuard guard(30);
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        FreshStart();
        std::filesystem::remove_all(app_.Path() / "PROG");
        WritePackage(app_, {{"a.bin", "a"}, {"b.bin", "b"}, {"c.bin", "c"}});
        const std::filesystem::path prog = app_.Path() / "PROG";
        if (fault.duringRun) {
            DuringTheCopyRun([&] { fault.spoil(prog); });
        } else {
            fault.spoil(prog);
        }
        EXPECT_EQ(Run(), 0);
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, fault.text);
        EXPECT_FALSE(std::filesystem::exists(Stick() / "c.bin"));
    }
}

// Whatever a listed name already is on the stick, nothing is opened, followed or written through
// it: that file fails, and nothing outside the stick, nor the entry itself, changes.
TEST_F(CopyRunFaultTest, HostileStickEntriesAreNeitherFollowedNorWritten) {
    struct Entry {
        const char* what;
        std::string listed;  // the name in the package
        std::function<bool(const std::filesystem::path& stick,
                           const std::filesystem::path& outside)>
            make;  // false when the machine cannot make it
    };
    const auto link = [](std::filesystem::path target, std::string name) {
        return [target, name](const std::filesystem::path& stick, const std::filesystem::path&) {
            std::filesystem::create_symlink(target, stick / name);
            return true;
        };
    };
    const std::filesystem::path outside = drive_.Path() / "outside";
    const std::vector<Entry> entries = {
        {"link to a file on the stick", "a.bin", link(Stick() / "notes.txt", "a.bin")},
        {"relative link to a file on the stick", "a.bin", link("notes.txt", "a.bin")},
        {"link to a file outside", "a.bin", link(outside / "secret.txt", "a.bin")},
        {"dangling link", "a.bin", link(outside / "new.txt", "a.bin")},
        {"link in a middle component", "sub\\a.bin", link(outside, "sub")},
        {"hard link to a file outside", "a.bin",
         [](const std::filesystem::path& stick, const std::filesystem::path& outside) {
             std::filesystem::create_hard_link(outside / "secret.txt", stick / "a.bin");
             return true;
         }},
        {"folder", "a.bin",
         [](const std::filesystem::path& stick, const std::filesystem::path&) {
             return std::filesystem::create_directory(stick / "a.bin");
         }},
        {"FIFO", "a.bin",
         [](const std::filesystem::path& stick, const std::filesystem::path&) {
             MakeFifo(stick / "a.bin");
             return true;
         }},
        {"socket", "a.bin",
         [](const std::filesystem::path& stick, const std::filesystem::path&) {
             MakeSocket(stick / "a.bin");
             return true;
         }},
        {"device", "a.bin",
         [](const std::filesystem::path& stick, const std::filesystem::path&) {
             return MakeNullDevice(stick / "a.bin");
         }},
    };
    const HangGuard guard(30);
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.what);
        FreshStart();
        std::filesystem::remove_all(outside);
        std::filesystem::remove_all(app_.Path() / "PROG");
        drive_.Write("outside/secret.txt", "secret");
        drive_.Write("stick/notes.txt", "the user's notes");
        WritePackage(app_, {{entry.listed, "new content"}});
        if (!entry.make(Stick(), outside)) {
            std::printf("skipped: %s: cannot be made here\n", entry.what);
            continue;
        }
        const auto type = std::filesystem::symlink_status(Stick() / "a.bin").type();
        const auto middle = std::filesystem::symlink_status(Stick() / "sub").type();

        EXPECT_EQ(Run(), 0);
        ExpectOneMessage("Copying " + entry.listed + " is failed.", MB_ICONWARNING);
        EXPECT_EQ(std::filesystem::symlink_status(Stick() / "a.bin").type(), type);
        EXPECT_EQ(std::filesystem::symlink_status(Stick() / "sub").type(), middle);
        EXPECT_EQ(OnStick("notes.txt"), "the user's notes");
        EXPECT_EQ(drive_.Read("outside/secret.txt"), "secret");
        // Only the one file: no new.txt through the dangling link, no a.bin through the folder
        // link.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 1);
    }
}

}  // namespace
