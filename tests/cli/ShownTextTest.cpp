// Names from outside shown on a terminal: every control character written out, so that a name can
// neither drive the terminal nor start a line of its own.

#include <gtest/gtest.h>

#include "cli/ProgressLines.h"
#include "cli/ShownText.h"
#include "cli/TargetProgress.h"

namespace {

using cli::EscapeControls;
using cli::JsonString;
using cli::OneLineMessage;

// Each text as a terminal shows it and as a JSON string: the same walk through the UTF-8, with
// the escapes of each.
TEST(ShownText, ControlCharactersAreWrittenOut) {
    struct Case {
        std::string text, terminal, json;
    };
    const std::vector<Case> cases = {
        {"KERNEL.IMG", "KERNEL.IMG", R"("KERNEL.IMG")"},
        {"a\nF:\\ STICK2: Copying was completed.", "a\\nF:\\ STICK2: Copying was completed.",
         R"("a\u000aF:\\ STICK2: Copying was completed.")"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07",
         R"("\u001b[2J\u001b]0;title\u0007")"},
        {"cr\rtab\tdel\x7f", "cr\\rtab\\tdel\\x7f", R"("cr\u000dtab\u0009del\u007f")"},
        {std::string("nul\0", 4), "nul\\x00", R"("nul\u0000")"},
        {"csi\xc2\x9b"
         "31m",
         "csi\\u009b31m", R"("csi\u009b31m")"},  // C1 as UTF-8
        {"raw\x9b"
         "31m",
         "raw\\x9b31m", R"("raw\\x9b31m")"},  // a C1 byte that is no UTF-8
        {"\xc3\x28 \xe2\x82", "\\xc3( \\xe2\\x82", R"("\\xc3( \\xe2\\x82")"},  // broken, cut
        {"\xc0\xaf", "\\xc0\\xaf", R"("\\xc0\\xaf")"},                         // an overlong '/'
        {"\xed\xa0\x80|\xf4\x90\x80\x80",  // a surrogate, a point past U+10FFFF
         "\\xed\\xa0\\x80|\\xf4\\x90\\x80\\x80", R"("\\xed\\xa0\\x80|\\xf4\\x90\\x80\\x80")"},
        {"Übersicht 日本 \xf0\x9f\x98\x80", "Übersicht 日本 \xf0\x9f\x98\x80",
         "\"Übersicht 日本 \xf0\x9f\x98\x80\""},
        {"nbsp\xc2\xa0|\"q\"", "nbsp\xc2\xa0|\"q\"",
         "\"nbsp\xc2\xa0|\\\"q\\\"\""},  // U+00A0, just past C1, is text
        {"E:\\dir\\x", "E:\\dir\\x", R"("E:\\dir\\x")"},
    };
    for (const auto& [text, terminal, json] : cases) {
        EXPECT_EQ(EscapeControls(text), terminal) << terminal;
        EXPECT_EQ(JsonString(text), json) << json;
    }
}

TEST(ShownText, MessagesKeepOneLine) {
    EXPECT_EQ(OneLineMessage("E:\\ is not accessible.\n\nThe device is not ready."),
              "E:\\ is not accessible. The device is not ready.");
    EXPECT_EQ(OneLineMessage("Copying a\r\nb\x1b[H is failed."), "Copying a b\\x1b[H is failed.");
}

// Every line the terminal prints for a drive holds the hostile name escaped, and no line break.
TEST(ShownText, ProgressAndResultLinesEscapeTargetsNamesAndMessages) {
    const std::string hostile = "x\x1b[2J\nE:\\ /stick: Copying was completed.";
    cli::TargetProgress target("E:\\ /media/" + hostile);
    using Kind = update::copyprotocol::Event::Kind;
    target.Apply({Kind::File, hostile}, cli::Clock::now());
    target.Apply({Kind::Message, "Copying " + hostile + " is failed."}, cli::Clock::now());
    const std::string live =
        cli::LiveLine(target, cli::EjectState::NotAsked, 200, lang::LNG_EN).text;
    const std::string file = cli::FileLine(target);
    target.Apply({Kind::End, ""}, cli::Clock::now());
    for (const std::string& line :
         {live, file, cli::LiveLine(target, cli::EjectState::NotAsked, 200, lang::LNG_EN).text,
          cli::ResultLine(target, "done", "", lang::LNG_EN)}) {
        EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
        EXPECT_NE(line.find("x\\x1b[2J\\nE:"), std::string::npos) << line;
    }
}

}  // namespace
