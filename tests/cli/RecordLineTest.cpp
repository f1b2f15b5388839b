// The record's line of a stick, read back as a script would, and the last lines of a record.

#include <gtest/gtest.h>

#include "cli/FlatJson.h"
#include "cli/RecordLine.h"
#include "platform/RecordFile.h"

namespace {

using Event = update::copyprotocol::Event;

// Feeds a hand-made run of copy events to a TargetProgress, has RecordLine turn it and the stick's
// facts into one JSON line, and reads that line back with ReadFlatJson, so that writer and reader
// are checked against each other. The reader is then tried alone on text it must refuse and on
// escapes and literals it must accept. LastLines is checked on plain strings, with no file
// involved.
TEST(RecordLine, ReadsBackWithEveryKnownFactAndNoneThatIsNot) {
    using namespace std::chrono;
    cli::TargetProgress target("E:\\ /media/s");
    const auto now = cli::Clock::now();
    target.Apply({Event::Kind::Bytes, {}, {}, 10, 30}, now);
    target.Apply({Event::Kind::Verified, "A.BIN"}, now);
    target.Apply({Event::Kind::Message, "Copying B.BIN is failed."}, now);
    target.Apply({Event::Kind::Failed, "disk-full"}, now);
    target.Apply({Event::Kind::Detail, "20 bytes more are needed."}, now);
    // The zeros here stand where the Bytes event had 10 and 30, yet the line must still say 10 and
    // 30.
    target.Apply({Event::Kind::End, {}, {}, 0, 0, 2}, now);
    cli::RecordedStick recorded;
    // The fraction is cut, not rounded: 10:02:07.9 is recorded as 10:02:07.
    recorded.time = sys_days{2026y / May / 1} + 10h + 2min + 7s + 900ms;
    recorded.command = "watch";
    recorded.drive = "E:\\";
    recorded.folder = "/media/s";
    // A label with a quote, a line break, an escape and an accent; no size known.
    recorded.stick = {"A\"\n\x1b Clé", "1234-ABCD", "Vendor Model", 0};
    const std::string fingerprint(64, 'a');
    recorded.fingerprint = fingerprint;
    // A known false is still a fact and must be written as false, unlike the size of 0, which is
    // left out.
    recorded.ejected = false;
    const auto read = cli::ReadFlatJson(cli::RecordLine(recorded, target));
    ASSERT_TRUE(read);
    const std::map<std::string, std::string> expected = {{"time", "2026-05-01T10:02:07Z"},
                                                         {"command", "watch"},
                                                         {"target", "/media/s"},
                                                         {"drive", "E:\\"},
                                                         {"label", "A\"\n\x1b Clé"},
                                                         {"uuid", "1234-ABCD"},
                                                         {"model", "Vendor Model"},
                                                         {"fingerprint", std::string(64, 'a')},
                                                         {"files", "1"},
                                                         {"bytes", "10"},
                                                         {"total", "30"},
                                                         {"message", "Copying B.BIN is failed."},
                                                         {"code", "disk-full"},
                                                         {"detail", "20 bytes more are needed."},
                                                         {"ejected", "false"}};
    // Comparing whole maps also fails on a key too many, such as one for the unknown size.
    EXPECT_EQ(*read, expected);
}

TEST(RecordLine, BrokenOrNestedLinesAreNotRead) {
    // Among these are a surrogate without its partner, a raw control character inside a string and
    // text after the closing brace.
    for (const char* text : {"", "{", "{\"a\":1", "{\"a\":[1]}", "{\"a\":{}}", "{\"a\":1}x",
                             "{\"a\":\"\\ud800\"}", "{\"a\":\"\x01\"}", "{\"a\":tru}", "[1]"})
        EXPECT_FALSE(cli::ReadFlatJson(text)) << text;
    // The pair d83d and de00 joins to U+1F600, which is four bytes in UTF-8. Numbers and null come
    // back as the text they were written with.
    EXPECT_EQ(cli::ReadFlatJson(R"({"a":"\ud83d\ude00","b":-1.5e3,"c":null})"),
              (std::map<std::string, std::string>{
                  {"a", "\xf0\x9f\x98\x80"}, {"b", "-1.5e3"}, {"c", "null"}}));
}

TEST(RecordFile, LastLinesAreTheWholeOnesAtTheEnd) {
    using Lines = std::vector<std::string>;
    // The count is an upper limit: asking for 5 of one line gives that one, and 0 gives none.
    const struct {
        const char* text;
        std::size_t count;
        Lines lines;
    } cases[] = {
        {"", 5, {}},
        {"a\n", 5, {"a"}},
        {"a\nb\nc\n", 2, {"b", "c"}},
        {"a\nb\nc\n", 0, {}},
        {"a\nb", 5, {"a"}},  // the last line is still being written
        {"a\r\n\n\nb\n", 5, {"a", "b"}},
    };
    // The last case shows that a carriage return before the line feed is dropped and that empty
    // lines are left out.
    for (const auto& test : cases)
        EXPECT_EQ(platform::LastLines(test.text, test.count), test.lines) << test.text;
}

}  // namespace
