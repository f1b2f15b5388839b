// What the terminal commands write, for people and for scripts: names from a manifest or a folder
// never reach the terminal raw (on a terminal or in a pipe), --json writes one object a line of a
// fixed shape, and `list` gives fields a script can split.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "cli/RunningProgram.h"
#include "support/ManifestBuilder.h"
#include "support/TempDir.h"
#include "support/TestPackage.h"

namespace {

namespace fs = std::filesystem;

// Sets a title, clears the screen and starts a line that reads like another drive's result.
const std::string kHostile = "x\x1b]0;pwned\x07\x1b[2J\nSTICK2 - Copying was completed.\r.BIN";

// A package listing one file with a hostile name.
struct HostilePackage {
    HostilePackage() {
        manifest.Name(2, kHostile + '\0');
        dir.Write("PROG/verup.inf", manifest.Bytes());
        dir.Write("PROG/" + kHostile, payload);
    }
    std::uint64_t TotalBytes() const { return manifest.Bytes().size() + payload.size(); }
    ManifestBuilder manifest;
    TempDir dir;
    // Large enough to be seen being written in a live line, redrawn every 200 ms, now that the
    // blocks reach the stick a megabyte at a time.
    const std::string payload = std::string(BytesThatTakeAWhile(96 << 20), 'p');
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(ScriptOutput, HostileNamesNeverReachTheTerminalRaw) {
    const HostilePackage package;
    TempDir sticks;
    const fs::path stick = sticks.Path() / "s";
    fs::create_directory(stick);
    const std::string copy = std::string(QUINTREL_PROGRAM) + " copy --any-folder --package " +
                             package.dir.Path().string() + " " + stick.string();
    const bool haveScript = fs::exists("/usr/bin/script");
    // A copy that completes, and one that fails on the hostile file (a folder of its name is on
    // the stick), whose result line names it: on a terminal the name shows in a live line only
    // when a redraw finds the file being written, in the failure's result line always.
    for (const bool terminal : {false, true}) {
        for (const bool blocked : {false, true}) {
            if (terminal && !haveScript) continue;
            SCOPED_TRACE(std::string(terminal ? "on a terminal" : "in a pipe") +
                         (blocked ? ", the file blocked" : ""));
            fs::remove_all(stick);
            fs::create_directory(stick);
            if (blocked) fs::create_directory(stick / kHostile);
            RunningProgram program =
                // Wide enough for the stick's whole name beside the failure's first words.
                terminal ? RunningProgram(
                               {"/usr/bin/script", "-qec", "stty cols 200; " + copy, "/dev/null"})
                         : RunningProgram({"/bin/sh", "-c", copy});
            EXPECT_EQ(program.Wait(), blocked ? 1 : 0);
            const std::string output = Joined(program.Lines());
            for (const std::string raw : {"\x1b]", "\x1b[2J", "\x07"})
                EXPECT_EQ(output.find(raw), std::string::npos) << output;
            // Each line, past the redrawing and the colour that the program itself sends (and a
            // terminal's line end), is the drive's own.
            const std::regex own(R"(\r?(\x1b\[\d*[AJm])*)" + ("E:\\\\ " + stick.string()) +
                                 R"([: ].*\r?)");
            // Besides the package the run starts from and, below a completed result, the package
            // written.
            const std::regex packageLine(
                R"((\x1b\[\d*[AJ])*(Package [0-9a-f]{64}|    package [0-9a-f]{16}|Sticks written: .*)\r?)");
            for (const std::string& line : program.Lines())
                EXPECT_TRUE(std::regex_match(line, own) || std::regex_match(line, packageLine))
                    << "a line of its own: " << line;
            if (blocked) {
                // In a message, the name's line feed is a blank like the message's own.
                EXPECT_NE(output.find("Copying x\\x1b]0;pwned\\x07\\x1b[2J STICK2"),
                          std::string::npos)
                    << output;
            } else {
                if (!terminal) {
                    EXPECT_NE(output.find("x\\x1b]0;pwned\\x07\\x1b[2J\\nSTICK2"),
                              std::string::npos)
                        << output;
                }
                EXPECT_EQ(TempDir::ReadFile(stick / kHostile), package.payload);
            }
        }
    }
}

TEST(ScriptOutput, JsonWritesOneObjectALineForEachEvent) {
    const HostilePackage package;
    TempDir sticks;
    const fs::path ok = sticks.Path() / "ok", missing = sticks.Path() / "missing";
    fs::create_directory(ok);
    RunningProgram program({QUINTREL_PROGRAM, "--json", "copy", "--any-folder", "--package",
                            package.dir.Path().string(), ok.string(), missing.string()});
    EXPECT_EQ(program.Wait(), 1);
    const std::string text = R"x("(?:[^"\\\x00-\x1f]|\\["\\/bfnrtu])*")x";
    const std::regex shape(
        R"x(\{"target":)x" + text + R"x(,"drive":"[E-Z]:\\\\","event":")x" +
        R"x((started|file|progress|verified|done|failed|stopped)")x" + R"x((,"file":)x" + text +
        R"x()?(?:,"files":\d+)?,"bytes":\d+,"checked":\d+,"total":\d+)x" +
        R"x((?:,"phase":"(?:writing|verifying)")?)x" + R"x((,"fingerprint":"([0-9a-f]{64})")?)x" +
        R"x((,"message":)x" + text + R"x(,"code":"[a-z-]+")?\})x");
    std::map<std::string, std::vector<std::string>> events;  // by drive
    // The package named by each started event and by the done event.
    std::vector<std::string> fingerprints;
    // The last line sums the ends up.
    ASSERT_FALSE(program.Lines().empty());
    EXPECT_EQ(program.Lines().back(),
              R"({"event":"summary","completed":1,"failed":1,"stopped":0})");
    const std::vector<std::string> eventLines(program.Lines().begin(), program.Lines().end() - 1);
    for (const std::string& line : eventLines) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
        events[line.substr(line.find("\"drive\":") + 9, 4)].push_back(match[1]);
        if (match[4].matched) fingerprints.push_back(match[1].str() + " " + match[4].str());
    }
    // Both targets start with the package as it is, and the one written holds it.
    ASSERT_EQ(fingerprints.size(), 3u) << Joined(program.Lines());
    const std::string taken = fingerprints[0].substr(fingerprints[0].find(' ') + 1);
    EXPECT_EQ(fingerprints,
              (std::vector<std::string>{"started " + taken, "started " + taken, "done " + taken}));
    const std::vector<std::string> okEvents = events["E:\\\\"];
    ASSERT_GE(okEvents.size(), 6u);
    EXPECT_EQ(okEvents.front(), "started");
    EXPECT_EQ(okEvents.back(), "done");
    EXPECT_EQ(std::count(okEvents.begin(), okEvents.end(), "file"), 2);
    EXPECT_EQ(std::count(okEvents.begin(), okEvents.end(), "verified"), 2);
    EXPECT_EQ(events["F:\\\\"], (std::vector<std::string>{"started", "failed"}));
    const std::string output = Joined(program.Lines());
    EXPECT_NE(output.find(R"("file":"x\u001b]0;pwned\u0007\u001b[2J\u000aSTICK2)"),
              std::string::npos);
    EXPECT_NE(output.find(R"("event":"done","bytes":)"), std::string::npos);
    // The started events tell the package's files and bytes; each file is read back as a phase
    // of its own.
    const std::string total = R"("total":)" + std::to_string(package.TotalBytes());
    EXPECT_NE(output.find(R"("event":"started","files":2,"bytes":0,"checked":0,)" + total +
                          R"(,"phase":"writing")"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find(R"("event":"progress","bytes":)"), std::string::npos);
    EXPECT_NE(output.find(R"("phase":"verifying")"), std::string::npos);
    EXPECT_NE(output.find(R"("message":"Copying was completed.","code":"completed"})"),
              std::string::npos);
    EXPECT_NE(output.find(R"("code":"not-accessible"})"), std::string::npos) << output;
}

TEST(ScriptOutput, ListSplitsIntoFieldsByTabsWithNamesEscaped) {
    TempDir drives;
    const fs::path odd = drives.Path() / "two words\tand\na line";
    fs::create_directory(odd);
    const std::vector<std::string> environment = {"QUINTREL_DRIVE_FOLDERS=" + odd.string()};
    RunningProgram list({QUINTREL_PROGRAM, "list"}, environment);
    EXPECT_EQ(list.Wait(), 0);
    const std::string escaped = drives.Path().string() + "/two words\\tand\\na line";
    ASSERT_EQ(list.Lines().size(), 1u) << Joined(list.Lines());
    EXPECT_EQ(list.Lines()[0], "E:\\ (Removable Disk) " + escaped + "\t" + escaped);

    RunningProgram json({QUINTREL_PROGRAM, "--json", "list"}, environment);
    EXPECT_EQ(json.Wait(), 0);
    const std::string folder = drives.Path().string() + "/two words\\u0009and\\u000aa line";
    EXPECT_EQ(Joined(json.Lines()), R"({"drive":"E:\\","entry":"E:\\ (Removable Disk) )" + folder +
                                        R"(","folder":")" + folder + "\"}\n");
}

}  // namespace
