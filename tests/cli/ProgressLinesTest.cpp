// The texts of the progress lines: the bar, speed and time, and lines cut to the terminal's width
// without breaking a character or a line.

#include <gtest/gtest.h>

#include "cli/ProgressLines.h"
#include "cli/TargetProgress.h"

namespace {

using cli::FitLine;

TEST(ProgressLines, BarRateAndDuration) {
    EXPECT_EQ(cli::ProgressBarText(0, 100, 12), "[----------]");
    EXPECT_EQ(cli::ProgressBarText(50, 100, 12), "[#####-----]");
    EXPECT_EQ(cli::ProgressBarText(100, 100, 12), "[##########]");
    EXPECT_EQ(cli::ProgressBarText(200, 100, 12), "[##########]");
    EXPECT_EQ(cli::ProgressBarText(5, 0, 6), "[----]");  // an empty package
    EXPECT_EQ(cli::RateText(9'849'999), "9.8 MB/s");
    EXPECT_EQ(cli::DurationText(7.4), "0:07");
    EXPECT_EQ(cli::DurationText(754), "12:34");
    EXPECT_EQ(cli::DurationText(3723), "1:02:03");
    EXPECT_EQ(cli::DurationText(-3), "0:00");
}

// Writing and reading back take turns file by file; each phase shows its own share of the package
// and the stick's pace in it, measured over that phase's own time, and the time left is that of
// both phases at their paces.
TEST(ProgressLines, EachPhaseShowsItsOwnShareAndPaceOnceMeasuredOverASecond) {
    using namespace std::chrono_literals;
    using Kind = platform::copyprotocol::Event::Kind;
    const auto start = cli::Clock::now();
    cli::TargetProgress target("E:\\", 1'000'000);
    const auto event = [](Kind kind, std::uint64_t done, std::string text = {}) {
        platform::copyprotocol::Event e{kind, std::move(text)};
        e.done = done;
        e.total = 1'000'000;
        return e;
    };
    struct Step {
        cli::Clock::duration at;
        std::vector<platform::copyprotocol::Event> events;
        std::string shown;  // part of the live line after the events
    };
    const std::vector<Step> steps = {
        {0ms, {event(Kind::File, 0, "A"), event(Kind::Bytes, 0)}, "writing A  [-"},
        // The manifest, written in an instant: no pace yet.
        {100ms, {event(Kind::Bytes, 188)}, "] 0%"},
        {2s, {event(Kind::Bytes, 500'000)}, "50%  0.2 MB/s  0:06 left"},
        {2s, {event(Kind::Verify, 0, "A"), event(Kind::Checked, 0)}, "verifying A"},
        {3s, {event(Kind::Checked, 400'000)}, "] 40%  0.4 MB/s  0:04 left"},
        // The second of writing since the read-back counts, the read-back's second does not.
        {3s, {event(Kind::File, 0, "B"), event(Kind::Bytes, 500'000)}, "writing B"},
        {4s, {event(Kind::Bytes, 900'000)}, "] 90%  0.3 MB/s  0:02 left"},
    };
    for (const Step& step : steps) {
        for (const auto& e : step.events) target.Apply(e, start + step.at);
        const std::string line = cli::LiveLine(target, cli::EjectState::NotAsked, 200).text;
        EXPECT_NE(line.find(step.shown), std::string::npos) << line;
        if (step.at < 1s) {
            EXPECT_EQ(line.find("MB/s"), std::string::npos) << line;
        }
    }
}

TEST(ProgressLines, FitLineCutsWholeCharacters) {
    const std::vector<std::tuple<std::string, std::size_t, std::string>> cases = {
        {"abcdef", 4, "abcd"},
        {"Копирование завершено.", 4, "Копи"},  // two bytes a character
        {"abc", 10, "abc"},
        {"", 5, ""},
    };
    for (const auto& [text, width, expected] : cases) EXPECT_EQ(FitLine(text, width), expected);
}

}  // namespace
