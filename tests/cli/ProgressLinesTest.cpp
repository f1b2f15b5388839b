// The texts of the progress lines: the bar, speed and time, and lines cut to the terminal's width
// without breaking a character or a line.

#include <gtest/gtest.h>

#include "cli/ProgressLines.h"
#include "cli/TargetProgress.h"

namespace {

using cli::ColumnsOf;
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
    using Kind = update::copyprotocol::Event::Kind;
    const auto start = cli::Clock::now();
    cli::TargetProgress target("E:\\", 1'000'000);
    const auto event = [](Kind kind, std::uint64_t done, std::string text = {}) {
        update::copyprotocol::Event e{kind, std::move(text)};
        e.done = done;
        e.total = 1'000'000;
        return e;
    };
    struct Step {
        cli::Clock::duration at;
        std::vector<update::copyprotocol::Event> events;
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
        const std::string line =
            cli::LiveLine(target, cli::EjectState::NotAsked, 200, lang::LNG_EN).text;
        EXPECT_NE(line.find(step.shown), std::string::npos) << line;
        if (step.at < 1s) {
            EXPECT_EQ(line.find("MB/s"), std::string::npos) << line;
        }
    }
}

// Widths are the columns a terminal shows: a CJK character takes two, a combining mark none.
TEST(ProgressLines, TextIsCutByTheColumnsItTakes) {
    const std::vector<std::tuple<std::string, std::size_t, std::string, std::string, std::string>>
        cases = {
            // text, width, FitLine, ShortenMiddle, FirstWords
            {"abcdef", 4, "abcd", "ab…f", "abc…"},
            {"Копирование завершено.", 4, "Копи", "Ко….", "Коп…"},  // two bytes a character
            {"abc", 10, "abc", "abc", "abc"},
            {"", 5, "", "", ""},
            {"日本語のスティック", 7, "日本語", "日…ック", "日本語…"},  // a wide one not halved
            {"e\u0301e\u0301e\u0301e\u0301", 3, "e\u0301e\u0301e\u0301", "e\u0301…e\u0301",
             "e\u0301e\u0301…"},  // a mark stays with its letter
            {"E:\\ /media/\\x1b[2J", 12, "E:\\ /media/\\", "E:\\ /m…1b[2J",
             "E:\\…"},  // escapes count as shown
            {"The stick is write-protected.", 16, "The stick is wri", "The stic…tected.",
             "The stick is…"},
            {"Unbreakable", 6, "Unbrea", "Unb…le", "Unbre…"},
            {"abc", 0, "", "", ""},
        };
    for (const auto& [text, width, fit, middle, words] : cases) {
        SCOPED_TRACE(text + " in " + std::to_string(width));
        EXPECT_EQ(FitLine(text, width), fit);
        EXPECT_EQ(cli::ShortenMiddle(text, width), middle);
        EXPECT_EQ(cli::FirstWords(text, width), words);
        EXPECT_LE(ColumnsOf(middle), width);
        EXPECT_LE(ColumnsOf(words), width);
    }
}

// What a stick's live line keeps at 40, 60 and 160 columns: the state, the percent and the time
// left always, the name shortened in its middle, the file, bar and speed as the width allows.
TEST(ProgressLines, LiveLinesKeepTheStateAndGiveUpTheNamesMiddle) {
    using namespace std::chrono_literals;
    using Kind = update::copyprotocol::Event::Kind;
    using cli::EjectState;
    const std::string name = "E:\\ /media/desk/KINGSTON-DATATRAVELER-16GB-0042";
    const auto start = cli::Clock::now();
    const auto at = [&](std::uint64_t done, cli::Clock::duration when, cli::TargetProgress& t) {
        update::copyprotocol::Event e{Kind::Bytes, {}};
        e.done = done;
        e.total = 1'000'000;
        t.Apply(e, start + when);
    };
    cli::TargetProgress running(name, 1'000'000);
    running.Apply({Kind::File, "KERNEL.IMG"}, start);
    at(0, 0s, running);
    at(400'000, 2s, running);
    cli::TargetProgress failed(name, 1'000'000);
    failed.Apply({Kind::Message,
                  "Copying KERNEL.IMG is failed. The stick is full: it holds 3 MB "
                  "free, the package takes 9 MB."},
                 start);
    failed.Apply({Kind::End, "failed"}, start);
    cli::TargetProgress done(name, 1'000'000);
    update::copyprotocol::Event completed{Kind::End, {}};
    completed.code = 1;  // IDOK
    done.Apply(completed, start);
    struct Case {
        const cli::TargetProgress& target;
        EjectState eject;
        std::size_t width;
        std::vector<std::string> shown;  // parts of the line, in order
        bool wholeName;
    };
    const std::vector<Case> cases = {
        {running,
         EjectState::NotAsked,
         160,
         {"  writing KERNEL.IMG  [########------------] 40%  0.2 MB/s  0:08 left"},
         true},
        {running, EjectState::NotAsked, 60, {"…", "  writing  [####------] 40%  0:08 left"}, false},
        {running, EjectState::NotAsked, 40, {"…", "  writing  40%  0:08 left"}, false},
        {failed,
         EjectState::NotAsked,
         160,
         {"  failed: Copying KERNEL.IMG is failed. The stick is full: it holds 3 MB free"},
         true},
        {failed,
         EjectState::NotAsked,
         60,
         {"…", "  failed: Copying KERNEL.IMG is failed. The…"},
         false},
        {failed, EjectState::NotAsked, 40, {"…", "  failed: Copying…"}, false},
        {done, EjectState::Ejected, 160, {"  done, safe to pull"}, true},
        {done, EjectState::Ejecting, 40, {"…", "  done, ejecting"}, false},
        {done, EjectState::NotEjected, 40, {"…", "  done, not ejected"}, false},
        {done, EjectState::Nothing, 40, {"…", "  done"}, false},
    };
    for (const Case& c : cases) {
        const cli::LiveRow row = cli::LiveLine(c.target, c.eject, c.width, lang::LNG_EN);
        SCOPED_TRACE(row.text);
        EXPECT_LE(ColumnsOf(row.text), c.width);
        std::size_t from = 0;
        for (const std::string& part : c.shown) {
            from = row.text.find(part, from);
            ASSERT_NE(from, std::string::npos) << part;
        }
        EXPECT_EQ(row.text.starts_with(name), c.wholeName);
        EXPECT_TRUE(row.text.starts_with("E:\\ /m"));  // the name keeps its start and its end
        EXPECT_NE(row.text.find("0042  "), std::string::npos);
        EXPECT_EQ(row.tone, &c.target == &running  ? cli::LiveRow::Tone::Plain
                            : &c.target == &failed ? cli::LiveRow::Tone::Bad
                                                   : cli::LiveRow::Tone::Good);
    }
}

}  // namespace
