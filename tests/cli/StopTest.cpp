// Ctrl+C (SIGINT) and SIGTERM end a copy whose stick hangs in the middle of a system call: the
// interrupted call is not restarted, the copy ends as stopped, and its stick holds no manifest.
// The stick is flipfs mirroring a folder, made to hang in the open, a write or the read-back of one
// file (a read-back whose blocks are read in two halves at once: both must give way).

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <thread>

#include "cli/RunningProgram.h"
#include "support/FuseProcess.h"
#include "support/HangGuard.h"
#include "support/TestPackage.h"

namespace {

namespace fs = std::filesystem;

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
        const std::string last = program.Lines().empty() ? "" : program.Lines().back();
        if (c.parent) {
            EXPECT_EQ(last,
                      "E:\\ " + stick.mount.string() + ": Stopped before the copy was complete.");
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

}  // namespace
