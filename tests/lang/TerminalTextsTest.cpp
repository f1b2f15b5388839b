/*
 * Checks the patterns behind the terminal's sentences and the command line's texts, and how values
 * are filled into them. The first test walks both tables in every language and holds each pattern
 * against the English one, so a translation cannot lose or add a placeholder. The second fills
 * chosen patterns and compares the finished sentences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "lang/CommandLineTexts.h"
#include "lang/TerminalTexts.h"

namespace {

// The placeholders of a pattern, %1 ... %9, sorted: a language may reorder them.
std::vector<std::string> Placeholders(const std::string& pattern) {
    // Repeated placeholders are kept, so a translation must use each one as often as the English
    // does. Every percent sign counts, and one at the very end gives just "%".
    std::vector<std::string> found;
    for (std::size_t at = pattern.find('%'); at != std::string::npos;
         at = pattern.find('%', at + 1))
        found.push_back(pattern.substr(at, 2));
    // Sorting leaves only which placeholders occur: "%2 of %1" and "%1 of %2" both give %1, %2.
    std::sort(found.begin(), found.end());
    return found;
}

// The terminal's sentences and the command line's help and errors alike.
TEST(TerminalTexts, EveryTextHasElevenNonEmptySlotsWithTheEnglishPlaceholders) {
    // The lambdas give both lookups one signature, with the id as a plain int, so that one loop
    // can serve both tables.
    const std::function<const char*(int, lang::LanguageId)> tables[] = {
        [](int id, lang::LanguageId language) {
            return lang::TerminalPattern(static_cast<lang::TerminalTextId>(id), language);
        },
        [](int id, lang::LanguageId language) {
            return lang::CommandLinePattern(static_cast<lang::CommandLineTextId>(id), language);
        },
    };
    // Runs parallel to the tables above: the same index must mean the same table in both arrays.
    const int counts[] = {lang::TTX_COUNT, lang::CLT_COUNT};
    for (int table = 0; table < 2; ++table) {
        for (int id = 0; id < counts[table]; ++id) {
            const std::string english = tables[table](id, lang::LNG_EN);
            for (lang::LanguageId language = 0; language < lang::LNG_COUNT; ++language) {
                const std::string pattern = tables[table](id, language);
                // A failure is traced as table/id/language: "1/3/7" is the command line's text 3
                // in language 7.
                SCOPED_TRACE(std::to_string(table) + "/" + std::to_string(id) + "/" +
                             std::to_string(language));
                EXPECT_NE(pattern, "");
                EXPECT_EQ(Placeholders(pattern), Placeholders(english));
                EXPECT_EQ(pattern.find('\n'), std::string::npos);
            }
        }
    }
}

TEST(TerminalTexts, FillsPlaceholdersInTheLanguagesOrderAndNeverInsideAValue) {
    struct Case {
        lang::TerminalTextId text;
        lang::LanguageId language;
        std::vector<std::string> values;
        const char* expected;
    };
    // Values holding "%1" or "%2" show that filled text is not scanned again: otherwise the "%1"
    // given as free space would turn into "25.2 MB".
    const Case cases[] = {
        {lang::TTX_WRITTEN_TALLY,
         lang::LNG_EN,
         {"4", "1", "0"},
         "Sticks written: 4 completed, 1 failed, 0 stopped."},
        {lang::TTX_WRITTEN_TALLY,
         lang::LNG_PL,
         {"4", "1", "0"},
         "Zapisane pamięci USB: zakończone 4, nieudane 1, zatrzymane 0."},
        {lang::TTX_TIME_LEFT, lang::LNG_DE, {"0:07"}, "noch 0:07"},
        {lang::TTX_TIME_LEFT, lang::LNG_SV, {"0:07"}, "0:07 kvar"},
        // A name from outside that looks like a placeholder stays as it is.
        {lang::TTX_FILE_MISSING, lang::LNG_EN, {"%2%1.BIN"}, "%2%1.BIN is missing on the stick."},
        {lang::TTX_NO_ROOM,
         lang::LNG_EN,
         {"25.2 MB", "%1"},
         "The package takes 25.2 MB; the stick has %1 free."},
        // A language outside the table reads as English.
        {lang::TTX_COPY_STOPPED, 11, {}, "Stopped before the copy was complete."},
        {lang::TTX_COPY_STOPPED, -1, {}, "Stopped before the copy was complete."},
    };
    for (const Case& c : cases) {
        std::string filled;
        // The length of a braced list is fixed in the source, so each number of values needs its
        // own call. The default passes exactly three; a case with four would lose its last.
        switch (c.values.size()) {
            case 0:
                filled = lang::TerminalText(c.text, c.language);
                break;
            case 1:
                filled = lang::TerminalText(c.text, c.language, {c.values[0]});
                break;
            case 2:
                filled = lang::TerminalText(c.text, c.language, {c.values[0], c.values[1]});
                break;
            default:
                filled =
                    lang::TerminalText(c.text, c.language, {c.values[0], c.values[1], c.values[2]});
        }
        EXPECT_EQ(filled, c.expected) << c.text << "/" << c.language;
    }
}

}  // namespace
