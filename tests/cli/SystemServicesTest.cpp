// The terminal's use of the system's services, against stand-ins for logind and UDisks2 on a
// private bus that stands for the system bus: sleep held off while sticks are written and let go
// after, and sticks ejected after their complete copy.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/RunningProgram.h"
#include "support/TestPackage.h"

namespace {

namespace fs = std::filesystem;

// A private bus with the stand-ins on it; `mounts` as system_bus_standin.py takes them.
class StandInSystemBus {
public:
    explicit StandInSystemBus(const std::vector<std::string>& mounts = {})
        : daemon_({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address"}) {
        address_ = daemon_.NextLine().value_or("");
        if (address_.empty()) return;
        std::vector<std::string> argv = {"/usr/bin/python3", "-B", QUINTREL_STANDIN, address_};
        argv.insert(argv.end(), mounts.begin(), mounts.end());
        services_.emplace(argv);
        ready_ = services_->WaitForLine("ready");
    }
    bool Ready() const { return ready_; }
    std::string Environment() const { return "DBUS_SYSTEM_BUS_ADDRESS=" + address_; }
    // The next call the stand-ins saw, if one comes within the time.
    std::optional<std::string> NextCall(std::chrono::milliseconds wait = std::chrono::seconds(20)) {
        return services_->NextLine(wait);
    }

private:
    RunningProgram daemon_;
    std::string address_;
    std::optional<RunningProgram> services_;
    bool ready_ = false;
};

// Sleep is held off only while a stick is written, through its eject, and `watch --eject` ejects
// each stick it completed.
TEST(SystemServices, SleepIsHeldOffWhileSticksAreWrittenAndLetGoAfter) {
    const PackageFixture package(2, 1000);
    TempDir sticks;
    const fs::path a = sticks.Path() / "a";
    StandInSystemBus bus({a.string()});
    ASSERT_TRUE(bus.Ready());
    RunningProgram watch({QUINTREL_PROGRAM, "watch", "--eject", "--package", package.Folder()},
                         {"QUINTREL_DRIVE_FOLDERS=" + a.string(), bus.Environment()});
    ASSERT_TRUE(watch.WaitForLine("Waiting for sticks"));
    // Waiting for sticks is no reason to keep the machine awake.
    EXPECT_EQ(bus.NextCall(std::chrono::milliseconds(500)), std::nullopt);
    fs::create_directory(a);
    const std::string name = "E:\\ " + a.string();
    ASSERT_TRUE(watch.WaitForLine(name + ": Copying was completed."));
    EXPECT_EQ(watch.NextLine(), name + ": The drive can now be removed safely.");
    EXPECT_EQ(bus.NextCall(), "inhibit sleep:idle block");
    EXPECT_EQ(bus.NextCall(), "unmount " + a.string());
    EXPECT_EQ(bus.NextCall(), "poweroff " + a.string());
    EXPECT_EQ(bus.NextCall(), "released");
    // Let go while the watch goes on.
    watch.Signal(SIGINT);
    EXPECT_EQ(watch.Wait(), 0);
}

// A stick is ejected only after its complete copy; one that cannot be says why, and its copy still
// counts as complete.
TEST(SystemServices, EjectAfterACompleteCopySaysWhichSticksCanBeRemoved) {
    const PackageFixture package(2, 1000);
    TempDir sticks;
    const fs::path ok = sticks.Path() / "ok", busy = sticks.Path() / "busy",
                   unknown = sticks.Path() / "unknown";
    for (const fs::path& folder : {ok, busy, unknown}) fs::create_directory(folder);
    StandInSystemBus bus({ok.string(), busy.string() + "=busy"});
    ASSERT_TRUE(bus.Ready());
    RunningProgram program(
        {QUINTREL_PROGRAM, "--language", "2", "copy", "--eject", "--package", package.Folder(),
         ok.string(), busy.string(), unknown.string()},
        {"QUINTREL_DRIVE_FOLDERS=" + ok.string() + ":" + busy.string() + ":" + unknown.string(),
         bus.Environment()});
    EXPECT_EQ(program.Wait(), 0);
    const auto& lines = program.Lines();
    const auto shows = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    const std::string e = "E:\\ " + ok.string(), f = "F:\\ " + busy.string(),
                      g = "G:\\ " + unknown.string();
    EXPECT_TRUE(shows(e + ": Das Laufwerk kann jetzt sicher entfernt werden."));
    EXPECT_TRUE(shows(f + ": not ejected: Error unmounting " + busy.string() + ": target is busy"));
    EXPECT_TRUE(
        shows(g + ": not ejected: the disk service knows no drive mounted at " + unknown.string()));
    for (const std::string& name : {e, f, g})
        EXPECT_TRUE(shows(name + ": Kopieren abgeschlossen wurde.")) << name;
    EXPECT_TRUE(package.IsCopiedTo(ok));

    std::vector<std::string> calls;
    while (const auto call = bus.NextCall(std::chrono::milliseconds(500))) calls.push_back(*call);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "unmount " + ok.string()), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "poweroff " + ok.string()), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "poweroff " + busy.string()), 0);
}

// An eject waits for the system; meanwhile a stick that arrives is written at once.
TEST(SystemServices, AStickBeingEjectedHoldsUpNoOther) {
    const PackageFixture package(2, 1000);
    TempDir sticks;
    const fs::path a = sticks.Path() / "a", b = sticks.Path() / "b";
    StandInSystemBus bus({a.string() + "=slow"});
    ASSERT_TRUE(bus.Ready());
    RunningProgram watch(
        {QUINTREL_PROGRAM, "watch", "--eject", "--package", package.Folder()},
        {"QUINTREL_DRIVE_FOLDERS=" + a.string() + ":" + b.string(), bus.Environment()});
    ASSERT_TRUE(watch.WaitForLine("Waiting for sticks"));
    fs::create_directory(a);
    std::optional<std::string> call;
    while ((call = bus.NextCall()) && *call != "unmounting " + a.string()) {
    }
    ASSERT_TRUE(call) << "the eject of a never began";
    fs::create_directory(b);
    // b is written while a's eject still waits for the system: its files come before a's end,
    // which is told once the eject is over.
    ASSERT_TRUE(watch.WaitForLine("F:\\ " + b.string() + ": DATA1.BIN"));
    ASSERT_TRUE(watch.WaitForLine("E:\\ " + a.string() + ": The drive can now be removed safely."));
    watch.Signal(SIGINT);
    EXPECT_EQ(watch.Wait(), 0);
    EXPECT_TRUE(package.IsCopiedTo(a));
    EXPECT_TRUE(package.IsCopiedTo(b));
}

// A copy that fails is not ejected: the stick is to be written again.
TEST(SystemServices, FailedCopyIsNotEjected) {
    const PackageFixture package(1, 1000);
    TempDir sticks;
    const fs::path gone = sticks.Path() / "gone";
    StandInSystemBus bus({gone.string()});
    ASSERT_TRUE(bus.Ready());
    RunningProgram program(
        {QUINTREL_PROGRAM, "copy", "--eject", "--package", package.Folder(), gone.string()},
        {"QUINTREL_DRIVE_FOLDERS=" + gone.string(), bus.Environment()});
    EXPECT_EQ(program.Wait(), 1);
    for (const std::string& line : program.Lines())
        EXPECT_EQ(line.find("eject"), std::string::npos) << line;
    std::vector<std::string> calls;
    while (const auto call = bus.NextCall(std::chrono::milliseconds(500))) calls.push_back(*call);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "unmount " + gone.string()), 0);
}

}  // namespace
