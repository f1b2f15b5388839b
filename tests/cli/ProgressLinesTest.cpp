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

TEST(ProgressLines, SpeedAndTimeLeftOnlyOnceMeasuredOverASecond) {
    using namespace std::chrono_literals;
    const auto start = cli::Clock::now();
    cli::TargetProgress target("E:\\", start);
    const auto bytes = [](std::uint64_t done) {
        platform::copyprotocol::Event event{platform::copyprotocol::Event::Kind::Bytes, ""};
        event.done = done;
        event.total = 1'000'000;
        return event;
    };
    target.Apply(bytes(0), start);
    target.Apply(bytes(188), start + 100ms);  // the manifest, written in an instant
    EXPECT_EQ(cli::LiveLine(target, "done").find("left"), std::string::npos);
    target.Apply(bytes(500'000), start + 2s);
    EXPECT_NE(cli::LiveLine(target, "done").find("0.2 MB/s  0:02 left"), std::string::npos)
        << cli::LiveLine(target, "done");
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
