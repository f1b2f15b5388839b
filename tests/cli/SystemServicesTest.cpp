// The terminal's use of the system's services, against stand-ins for logind and UDisks2 on a
// private bus that stands for the system bus: sleep held off while sticks are written and let go
// after, and sticks ejected after their complete copy.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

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

// The device of `folder` as the eject names the stick written: "(device 8:17)".
std::string DeviceOf(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return "(no device)";
    return "(" + std::to_string(major(info.st_dev)) + ":" + std::to_string(minor(info.st_dev)) +
           ")";
}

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
    EXPECT_TRUE(watch.NextLine().value_or("").starts_with("    package "));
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
    // What the system said stays in its words, within the user's language.
    EXPECT_TRUE(shows(f +
                      ": nicht ausgeworfen: das System hat den USB-Stick nicht zum sicheren "
                      "Entfernen vorbereitet: Error unmounting " +
                      busy.string() + ": target is busy"));
    // The stand-in's drives are on the device of every folder here, but none is mounted there.
    EXPECT_TRUE(shows(g + ": nicht ausgeworfen: der beschriebene USB-Stick " + DeviceOf(unknown) +
                      " ist jetzt nicht unter " + unknown.string() + " eingehängt"));
    for (const std::string& name : {e, f, g})
        EXPECT_TRUE(shows(name + ": Kopieren abgeschlossen wurde.")) << name;
    EXPECT_TRUE(package.IsCopiedTo(ok));

    std::vector<std::string> calls;
    while (const auto call = bus.NextCall(std::chrono::milliseconds(500))) calls.push_back(*call);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "unmount " + ok.string()), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "poweroff " + ok.string()), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "poweroff " + busy.string()), 0);
}

// The stick ejected is the one written, found by its device among the disk service's drives, and
// only while the target still leads to it and it is mounted where it was written: a link pointed
// at another stick meanwhile ejects neither.
TEST(SystemServices, EjectTakesTheDeviceWrittenNotWhatTheTargetLeadsToNow) {
    const PackageFixture package(1, 1000);
    TempDir sticks;
    const fs::path a = sticks.Path() / "a", b = sticks.Path() / "b", link = sticks.Path() / "link";
    for (const fs::path& folder : {a, b}) fs::create_directory(folder);
    // "@1" stands for another stick: a device that no folder here is on.
    const std::string repointed = "--repoint", other = "@1";
    const std::string device = DeviceOf(a);
    struct Case {
        const char* what;
        std::vector<std::string> standIn;
        std::string line;  // after the target's name
        std::string json;  // in its JSON line
        bool ejected;      // whether a was unmounted; nothing else ever is
    };
    const std::vector<Case> cases = {
        {"the link pointed at another stick before the eject",
         {repointed, link.string() + "=" + b.string(), a.string(), b.string() + other},
         "not ejected: the target leads to " + b.string() + " now, not to the stick written at " +
             a.string(),
         R"("removable":false,"code":"retargeted")",
         false},
        {"the link still leading to the stick written",
         {a.string(), b.string() + other},
         "The drive can now be removed safely.",
         R"("removable":true})",
         true},
        {"another stick mounted where the written one was",
         {a.string() + other},
         "not ejected: the system knows no drive that is the stick written " + device,
         R"("removable":false,"code":"unknown-device")",
         false},
        {"the stick written mounted elsewhere now",
         {b.string()},
         "not ejected: the stick written " + device + " is not mounted at " + a.string() + " now",
         R"("removable":false,"code":"moved")",
         false},
    };
    for (const Case& test : cases) {
        for (const bool json : {false, true}) {
            SCOPED_TRACE(std::string(test.what) + (json ? ", JSON" : ""));
            fs::remove(link);
            fs::create_directory_symlink(a, link);
            StandInSystemBus bus(test.standIn);
            ASSERT_TRUE(bus.Ready());
            std::vector<std::string> argv = {QUINTREL_PROGRAM, "copy",           "--eject",
                                             "--package",      package.Folder(), link.string()};
            if (json) argv.insert(argv.begin() + 2, "--json");
            RunningProgram program(argv,
                                   {"QUINTREL_DRIVE_FOLDERS=" + link.string(), bus.Environment()});
            EXPECT_EQ(program.Wait(), 0);
            const auto& lines = program.Lines();
            const std::string wanted =
                json ? test.json : "E:\\ " + link.string() + ": " + test.line;
            const auto told = [&](const std::string& line) {
                return line.find(wanted) != std::string::npos &&
                       (!json || line.find(R"("event":"ejected")") != std::string::npos);
            };
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), told)) << wanted;
            EXPECT_TRUE(package.IsCopiedTo(a));
            std::vector<std::string> unmounts;
            while (const auto call = bus.NextCall(std::chrono::milliseconds(500)))
                if (call->starts_with("unmount ")) unmounts.push_back(*call);
            EXPECT_EQ(unmounts, test.ejected ? std::vector<std::string>{"unmount " + a.string()}
                                             : std::vector<std::string>{});
        }
    }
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
