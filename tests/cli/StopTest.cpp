// Ctrl+C (SIGINT) and SIGTERM end a copy whose stick hangs in the middle of a system call: the
// interrupted call is not restarted, the copy ends as stopped, and its stick holds no manifest.
// The stick is flipfs mirroring a folder, made to hang in the open, a write or the read-back of one
// file (a read-back whose blocks are read in two halves at once: both must give way). When the
// stick's server stops answering altogether, no signal reaches the copy in its call: `quintrel`
// ends all the same, in time, and leaves the copy behind.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "cli/RunningProgram.h"
#include "support/Command.h"
#include "support/FuseProcess.h"
#include "support/HangGuard.h"
#include "support/TestPackage.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

#ifdef QUINTREL_FLIPFS
// A stick whose calls on DATA1.BIN hang in `in` ("open", "write" or "read") until interrupted.
struct HungStick {
    HungStick(const std::string& in) {
        reason = FuseUnavailableReason();
        if (!reason.empty()) return;
        fs::create_directories(source);
        fs::create_directories(mount);
        if (!server.Start({QUINTREL_FLIPFS, source, mount, "--hang", "DATA1.BIN", "--in", in, "-f"},
                          mount))
            reason = server.Error();
    }
    TempDir dir;
    const fs::path source = dir.Path() / "source", mount = dir.Path() / "mount";
    FuseProcess server;
    std::string reason;
};
#endif

TEST(StopOnSignal, ACopyHungInACallEndsStoppedWithoutAManifest) {
#ifndef QUINTREL_FLIPFS
    GTEST_SKIP() << "flipfs is not built (libfuse3 was not found)";
#else
    const PackageFixture package(2, 1024 * 1024);
    struct Case {
        const char* in;
        int signal;
        bool parent;  // sent to `quintrel copy`, which passes it on; else to quintrel-copy itself
    };
    for (const Case& c :
         {Case{"open", SIGINT, false}, Case{"write", SIGTERM, false}, Case{"read", SIGTERM, false},
          Case{"open", SIGTERM, true}, Case{"write", SIGINT, true}, Case{"read", SIGINT, true}}) {
        SCOPED_TRACE(std::string(c.in) + (c.parent ? ", quintrel copy" : ", quintrel-copy") +
                     (c.signal == SIGINT ? ", SIGINT" : ", SIGTERM"));
        HungStick stick(c.in);
        if (!stick.reason.empty()) GTEST_SKIP() << stick.reason;
        const HangGuard guard(60);
        RunningProgram program =
            c.parent ? RunningProgram({QUINTREL_PROGRAM, "copy", "--any-folder", "--package",
                                       package.Folder(), stick.mount.string()})
                     : RunningProgram({QUINTREL_COPY_PROGRAM, "--report-lines", "--package",
                                       package.Folder(), stick.mount.string()});
        ASSERT_TRUE(program.WaitForLine(c.parent ? ": DATA1.BIN" : "file DATA1.BIN"));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // into the hung call
        program.Signal(c.signal);
        EXPECT_EQ(program.Wait(), 130);
        const std::vector<std::string>& lines = program.Lines();
        const std::string last = lines.empty() ? "" : lines.back();
        if (c.parent) {
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[lines.size() - 2],
                      "E:\\ " + stick.mount.string() + ": Stopped before the copy was complete.");
            EXPECT_EQ(last, "Sticks written: 0 completed, 0 failed, 1 stopped.");
        } else {
            EXPECT_NE(std::find(program.Lines().begin(), program.Lines().end(), "stopped -"),
                      program.Lines().end());
            EXPECT_EQ(last, "end 0");
        }
        EXPECT_FALSE(fs::exists(stick.source / "verup.inf"));
        EXPECT_FALSE(fs::exists(stick.source / "verup.tmp"));
    }
#endif
}

#ifdef QUINTREL_FLIPFS
// Whether the process `pid` is, or comes within `limit`, in a write system call: the kernel names
// the call a process waits in (x86_64 numbers: 1 write, 18 pwrite64).
bool WaitUntilInWrite(pid_t pid, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
        std::ifstream call("/proc/" + std::to_string(pid) + "/syscall");
        std::string number;
        if (call >> number && (number == "1" || number == "18")) return true;
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

// The processes that `pid` started, as the kernel lists them.
std::vector<pid_t> ChildrenOf(pid_t pid) {
    std::ifstream list("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                       "/children");
    std::vector<pid_t> children;
    for (pid_t child = 0; list >> child;) children.push_back(child);
    return children;
}
#endif

// The stick's server stops answering while the copy's write waits on it: the copy is held in the
// kernel, out of reach of the stop request and of SIGKILL. `quintrel copy` and `quintrel watch`
// end within two seconds of the signal all the same, the stick reported stopped, without waiting
// for the copy; once the server answers again the copy goes, and the stick holds no manifest.
TEST(StopOnSignal, ACopyHeldInTheKernelIsLeftBehindWithinTwoSeconds) {
#ifndef QUINTREL_FLIPFS
    GTEST_SKIP() << "flipfs is not built (libfuse3 was not found)";
#else
    const PackageFixture package(2, 1024 * 1024);
    struct Case {
        const char* command;
        int signal;
    };
    for (const Case& c : {Case{"copy", SIGINT}, Case{"copy", SIGTERM}, Case{"watch", SIGINT},
                          Case{"watch", SIGTERM}}) {
        const bool watch = std::string_view(c.command) == "watch";
        SCOPED_TRACE(std::string(c.command) + (c.signal == SIGINT ? ", SIGINT" : ", SIGTERM"));
        HungStick stick("write");
        if (!stick.reason.empty()) GTEST_SKIP() << stick.reason;
        const HangGuard guard(60);
        // The stick that `watch` writes is a folder drive that appears once it watches: a link to
        // the mount.
        const fs::path target = watch ? stick.dir.Path() / "stick" : stick.mount;
        RunningProgram program =
            watch ? RunningProgram({QUINTREL_PROGRAM, "watch", "--package", package.Folder()},
                                   {"QUINTREL_DRIVE_FOLDERS=" + target.string()})
                  : RunningProgram({QUINTREL_PROGRAM, "copy", "--any-folder", "--package",
                                    package.Folder(), target.string()});
        if (watch) {
            ASSERT_TRUE(program.WaitForLine("Waiting for sticks"));
            fs::create_directory_symlink(stick.mount, target);
        }
        ASSERT_TRUE(program.WaitForLine(": DATA1.BIN"));
        const std::vector<pid_t> copies = ChildrenOf(program.Pid());
        ASSERT_EQ(copies.size(), 1u);
        // Into the hung write, however long a busy machine takes to get there.
        ASSERT_TRUE(WaitUntilInWrite(copies[0], 10s)) << "the copy never reached its write";
        stick.server.Freeze();

        program.Signal(c.signal);
        const std::optional<int> status = program.WaitUpTo(2s);
        ASSERT_TRUE(status) << "quintrel " << c.command << " still runs 2 s after the signal";
        EXPECT_EQ(*status, 130);
        const std::vector<std::string>& lines = program.Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "E:\\ " + target.string() + ": Stopped before the copy was complete."),
                  lines.end());
        if (watch) {
            EXPECT_EQ(lines.back(), "Sticks written: 0 completed, 0 failed, 1 stopped.");
        }
        // The copy was not waited for: it is still held in the write.
        EXPECT_EQ(ProcessState(copies[0]), 'D');

        stick.server.Thaw();
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (ProcessState(copies[0]) != '\0' && ProcessState(copies[0]) != 'Z' &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(ProcessState(copies[0]) == '\0' || ProcessState(copies[0]) == 'Z')
            << "the copy did not end once its stick answered";
        EXPECT_TRUE(stick.server.Unmount());
        EXPECT_FALSE(fs::exists(stick.source / "verup.inf"));
    }
#endif
}

}  // namespace
