// The texts of the progress lines: the bar, speed and time, and lines cut to the terminal's width
// without breaking a character or a line.

#include <gtest/gtest.h>

#include "terminal/ProgressLines.h"

namespace {

using terminal::FitLine;

TEST(ProgressLines, BarRateAndDuration) {
    EXPECT_EQ(terminal::ProgressBarText(0, 100, 12), "[----------]");
    EXPECT_EQ(terminal::ProgressBarText(50, 100, 12), "[#####-----]");
    EXPECT_EQ(terminal::ProgressBarText(100, 100, 12), "[##########]");
    EXPECT_EQ(terminal::ProgressBarText(200, 100, 12), "[##########]");
    EXPECT_EQ(terminal::ProgressBarText(5, 0, 6), "[----]");  // an empty package
    EXPECT_EQ(terminal::RateText(9'849'999), "9.8 MB/s");
    EXPECT_EQ(terminal::DurationText(7.4), "0:07");
    EXPECT_EQ(terminal::DurationText(754), "12:34");
    EXPECT_EQ(terminal::DurationText(3723), "1:02:03");
    EXPECT_EQ(terminal::DurationText(-3), "0:00");
}

TEST(ProgressLines, FitLineCutsWholeCharactersAndJoinsLines) {
    const std::vector<std::tuple<std::string, std::size_t, std::string>> cases = {
        {"E:\\ is not accessible.\n\nThe device is not ready.", 100,
         "E:\\ is not accessible. The device is not ready."},
        {"abcdef", 4, "abcd"},
        {"Копирование завершено.", 4, "Копи"},  // two bytes a character
        {"ab\r\ncd", 3, "ab "},
        {"ab\n", 10, "ab"},
        {"", 5, ""},
    };
    for (const auto& [text, width, expected] : cases) EXPECT_EQ(FitLine(text, width), expected);
}

}  // namespace
