// `quintrel watch` on a pseudo-terminal (from `script`) of a set width: each stick keeps one line
// while it is there, its end in colour, a tally below; lines fit the width with the name shortened;
// the bell once per stick; no colour with NO_COLOR, and neither colour nor bell in a pipe.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/RunningProgram.h"
#include "support/TestPackage.h"

namespace {

namespace fs = std::filesystem;

// A line as the terminal shows it: without escape sequences, carriage returns and bells.
std::string Shown(const std::string& line) {
    std::string shown;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
            i += 2;
            while (i < line.size() && !std::isalpha(static_cast<unsigned char>(line[i]))) ++i;
        } else if (line[i] != '\r' && line[i] != '\a') {
            shown += line[i];
        }
    }
    return shown;
}

std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

struct Watched {
    std::string output;  // everything the terminal (or the pipe) got
    int status;
};

// Runs `watch --bell` on a terminal of `columns` (none: into a pipe) while one stick with a long
// name arrives, is written and leaves, then one with a folder where the package has a file arrives,
// fails and leaves; the watch is ended with SIGTERM once that one's line has gone.
Watched WatchTwoSticks(std::optional<int> columns, const std::string& environment = {}) {
    const PackageFixture package(2, BytesThatTakeAWhile(16 * 1024 * 1024));
    TempDir sticks;
    const fs::path longName = sticks.Path() / std::string(40, 'n').replace(0, 6, "stick-");
    const fs::path failing = sticks.Path() / "failing", ready = sticks.Path() / "ready";
    fs::create_directories(ready / "DATA1.BIN" / "in-the-way");
    const fs::path stop = sticks.Path() / "stop";
    std::string watch = std::string(QUINTREL_PROGRAM) + " watch --bell --no-record --package " +
                        package.Folder() + " & pid=$!; while [ ! -e " + stop.string() +
                        " ]; do sleep 0.1; done; kill -TERM $pid; wait $pid";
    std::vector<std::string> argv = {"/bin/sh", "-c", watch};
    if (columns)
        argv = {"/usr/bin/script", "-qec",
                "stty cols " + std::to_string(*columns) + " rows 40; " + watch, "/dev/null"};
    std::vector<std::string> env = {"QUINTREL_DRIVE_FOLDERS=" + longName.string() + ":" +
                                    failing.string()};
    if (!environment.empty()) env.push_back(environment);
    RunningProgram program(argv, env);
    const auto waitFor = [&](const std::string& text) {
        EXPECT_TRUE(program.WaitForLine(text)) << text;
    };
    waitFor("Waiting for sticks");
    fs::create_directory(longName);
    waitFor(longName.string() + ": Copying was completed.");
    if (columns) waitFor("Sticks written: 1 completed, 0 failed, 0 stopped.");
    fs::remove_all(longName);
    if (columns) waitFor("Waiting for sticks");  // its line has gone
    fs::rename(ready, failing);
    waitFor(failing.string() + ": Copying DATA1.BIN is failed.");
    if (columns) waitFor("Sticks written: 1 completed, 1 failed, 0 stopped.");
    fs::remove_all(failing);
    if (columns) waitFor("Waiting for sticks");
    std::ofstream(stop.string()).put('\n');
    const int status = program.Wait();
    std::string output;
    for (const std::string& line : program.Lines()) output += line + "\n";
    return {output, status};
}

TEST(Glance, EachStickKeepsALineThatFitsTheTerminalUntilItLeaves) {
    if (!fs::exists("/usr/bin/script")) GTEST_SKIP() << "needs script (util-linux)";
    for (const int columns : {60, 160}) {
        SCOPED_TRACE(std::to_string(columns) + " columns");
        const Watched watched = WatchTwoSticks(columns);
        EXPECT_EQ(watched.status, 1);
        bool shortened = false, running = false, done = false, failed = false;
        std::string line;
        for (std::size_t start = 0, end; start < watched.output.size(); start = end + 1) {
            end = watched.output.find('\n', start);
            const std::string raw = watched.output.substr(start, end - start);
            const std::string shown = Shown(raw);
            // A live line is one column short of the terminal, so that it never wraps.
            if (shown.starts_with("E:\\ ") && shown.find("failing") == std::string::npos &&
                shown.find(": ") == std::string::npos) {
                EXPECT_LT(Characters(shown), static_cast<std::size_t>(columns)) << shown;
                shortened = shortened || shown.find("…") != std::string::npos;
                running = running || (shown.find("  writing ") != std::string::npos &&
                                      shown.find('%') != std::string::npos);
                if (shown.find("  done, not ejected") != std::string::npos)
                    done = raw.find("\x1b[32m") != std::string::npos;
            }
            if (shown.find("failing  failed: Copying DATA1.BIN is failed.") != std::string::npos)
                failed = raw.find("\x1b[31m") != std::string::npos;
        }
        EXPECT_EQ(shortened, columns == 60) << watched.output;
        EXPECT_TRUE(running) << watched.output;
        EXPECT_TRUE(done) << "no green line of the stick done\n" << watched.output;
        EXPECT_TRUE(failed) << "no red line of the stick that failed\n" << watched.output;
        EXPECT_EQ(std::count(watched.output.begin(), watched.output.end(), '\a'), 2);
        EXPECT_NE(watched.output.find("Sticks written: 1 completed, 1 failed, 0 stopped."),
                  std::string::npos);
    }
}

TEST(Glance, NoColourWithNoColorNorInAPipeAndNoBellInAPipe) {
    if (!fs::exists("/usr/bin/script")) GTEST_SKIP() << "needs script (util-linux)";
    const Watched noColour = WatchTwoSticks(100, "NO_COLOR=");
    EXPECT_EQ(noColour.output.find("\x1b[3"), std::string::npos) << noColour.output;
    EXPECT_NE(noColour.output.find("  done, not ejected"), std::string::npos);
    EXPECT_EQ(std::count(noColour.output.begin(), noColour.output.end(), '\a'), 2);

    const Watched piped = WatchTwoSticks(std::nullopt);
    EXPECT_EQ(piped.output.find_first_of("\x1b\a"), std::string::npos) << piped.output;
    EXPECT_NE(piped.output.find("Copying was completed."), std::string::npos);
}

}  // namespace
