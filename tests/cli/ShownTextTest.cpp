// Names from outside shown on a terminal: every control character written out, so that a name can
// neither drive the terminal nor start a line of its own.

#include <gtest/gtest.h>

#include "cli/ProgressLines.h"
#include "cli/TargetProgress.h"
#include "platform/ShownText.h"

namespace {

using platform::copyprotocol::EscapeControls;
using platform::copyprotocol::OneLineMessage;

TEST(ShownText, ControlCharactersAreWrittenOut) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"KERNEL.IMG", "KERNEL.IMG"},
        {"a\nF:\\ STICK2: Copying was completed.", "a\\nF:\\ STICK2: Copying was completed."},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"cr\rtab\tdel\x7f", "cr\\rtab\\tdel\\x7f"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"csi\xc2\x9b"
         "31m",
         "csi\\u009b31m"},  // C1 as UTF-8
        {"raw\x9b"
         "31m",
         "raw\\x9b31m"},                             // a C1 byte that is no UTF-8
        {"\xc3\x28 \xe2\x82", "\\xc3( \\xe2\\x82"},  // broken and cut sequences
        {"\xc0\xaf", "\\xc0\\xaf"},                  // an overlong '/'
        {"Übersicht 日本 \xf0\x9f\x98\x80", "Übersicht 日本 \xf0\x9f\x98\x80"},
        {"E:\\dir\\x", "E:\\dir\\x"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(EscapeControls(text), shown) << shown;
}

TEST(ShownText, MessagesKeepOneLine) {
    EXPECT_EQ(OneLineMessage("E:\\ is not accessible.\n\nThe device is not ready."),
              "E:\\ is not accessible. The device is not ready.");
    EXPECT_EQ(OneLineMessage("Copying a\r\nb\x1b[H is failed."), "Copying a b\\x1b[H is failed.");
}

// Every line the terminal prints for a drive holds the hostile name escaped, and no line break.
TEST(ShownText, ProgressAndResultLinesEscapeTargetsNamesAndMessages) {
    const std::string hostile = "x\x1b[2J\nE:\\ /stick: Copying was completed.";
    cli::TargetProgress target("E:\\ /media/" + hostile, cli::Clock::now());
    using Kind = platform::copyprotocol::Event::Kind;
    target.Apply({Kind::File, hostile}, cli::Clock::now());
    target.Apply({Kind::Message, "Copying " + hostile + " is failed."}, cli::Clock::now());
    const std::string live = cli::LiveLine(target, "done");
    const std::string file = cli::FileLine(target);
    target.Apply({Kind::End, ""}, cli::Clock::now());
    for (const std::string& line :
         {live, file, cli::LiveLine(target, "done"), cli::ResultLine(target, "done")}) {
        EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
        EXPECT_NE(line.find("x\\x1b[2J\\nE:"), std::string::npos) << line;
    }
}

}  // namespace
