/*
 * Checks the language table through its lookup functions: the texts, the language codes and the
 * mapping between languages and the entries of the list. Chosen texts are compared character by
 * character, while the loops up to lang::LNG_COUNT take in a newly added language without a
 * change. Ids outside that range must read as English instead of failing.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "lang/LanguageTable.h"

namespace {

TEST(LanguageTable, TextsKeepTheirExactCharacters) {
    struct Case {
        lang::TextId text;
        lang::LanguageId language;
        const char* expected;
    };
    const Case cases[] = {
        {lang::TXT_WINDOW_TITLE, lang::LNG_ES, "Actualizaci\u00F3n del sistema\u00A0para Torvix"},
        {lang::TXT_LANGUAGE_LABEL, lang::LNG_EN, "Language : "},
        {lang::TXT_STEP4, lang::LNG_EN, "Copy the \"update data\" to the USB flash drive."},
        {lang::TXT_STEP5, lang::LNG_IT, "Remove the USB flash drive and insert into Torvix."},
        {lang::TXT_MANUAL_FILE, lang::LNG_DE, "TorvixQuintrel_GE.pdf"},
        {lang::TXT_MANUAL_FILE, lang::LNG_NL, "TorvixQuintrel_NL.pdf"},
        {lang::TXT_MANUAL_FILE, lang::LNG_RU, "TorvixQuintrel_EN.pdf"},
        {lang::TXT_PDF_FAILED, lang::LNG_EN,
         "Could not open a PDF file.\n\nTo view the documents in PDF,\nAdobe Reader is required."},
        {lang::TXT_PDF_FAILED, lang::LNG_IT, "Failed to open the PDF in Adobe Reader."},
        {lang::TXT_COPY_CAPTION, lang::LNG_RU, "\u043A\u043E\u043F\u0438\u044F"},
        {lang::TXT_EXIT_BUTTON, lang::LNG_ES, "Salida"},
        {lang::TXT_COPY_DONE, lang::LNG_NL, "Het kopi\u00EBren voltooid."},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(lang::LocalText(c.text, c.language), c.expected)
            << c.text << "/" << c.language;
    }
}

TEST(LanguageTable, EveryTextHasElevenNonEmptySlots) {
    for (int text = 0; text < lang::TXT_COUNT; ++text) {
        for (lang::LanguageId language = 0; language < lang::LNG_COUNT; ++language) {
            // The std::string makes this a comparison of contents; two plain pointers would be
            // compared by address.
            EXPECT_NE(std::string(lang::LocalText(static_cast<lang::TextId>(text), language)), "");
        }
    }
}

TEST(LanguageTable, IdsOutsideTheTablesReadAsEnglish) {
    EXPECT_TRUE(lang::IsLanguage(0));
    EXPECT_TRUE(lang::IsLanguage(lang::LNG_RU));
    EXPECT_EQ(lang::LanguageOrEnglish(lang::LNG_RU), lang::LNG_RU);
    // -1 and 11 lie just outside the valid ids 0 to 10, and the two INT32 limits catch a check
    // that tests one side only.
    for (lang::LanguageId language : {-1, 11, 12345, INT32_MIN, INT32_MAX}) {
        EXPECT_FALSE(lang::IsLanguage(language)) << language;
        EXPECT_EQ(lang::LanguageOrEnglish(language), lang::LNG_EN) << language;
        EXPECT_STREQ(lang::LocalText(lang::TXT_WINDOW_TITLE, language), "System Update for Torvix");
        EXPECT_EQ(lang::ComboIndexFromLanguage(language), 0);
    }
}

// Each language has its own two-letter code, as locales name it; the manuals' names are another
// matter (German's is GE).
TEST(LanguageTable, EveryLanguageHasItsOwnCode) {
    const char* expected[] = {"en", "fr", "de", "es", "it", "nl", "pt", "pl", "sv", "fi", "ru"};
    // The loop below indexes this array by language id, so a language added without its code here
    // stops the build instead of reading past the end.
    static_assert(std::size(expected) == lang::LNG_COUNT);
    for (lang::LanguageId language = 0; language < lang::LNG_COUNT; ++language) {
        EXPECT_STREQ(lang::LanguageCode(language), expected[language]) << language;
    }
    for (lang::LanguageId language : {-1, 11, INT32_MIN, INT32_MAX}) {
        EXPECT_STREQ(lang::LanguageCode(language), "en") << language;
    }
}

// The list offers five languages, each entry in its own spelling. A language picked from the list
// shows that entry again; a language without an entry of its own shows " English" while its texts
// stay its own.
TEST(LanguageTable, TheListShowsThePickedLanguageAndEnglishForTheOthers) {
    EXPECT_STREQ(lang::LanguageComboEntry(1), " Fran\u00E7aise");
    EXPECT_STREQ(lang::LanguageComboEntry(3), " Espa\u00F1ol");
    int offered = 0;
    for (lang::LanguageId language = 0; language < lang::LNG_COUNT; ++language) {
        const int shown = lang::ComboIndexFromLanguage(language);
        // A language counts as offered when the trip to its index and back returns it. One without
        // an entry comes back as a different id and must be shown as English.
        if (lang::LanguageFromComboIndex(shown) == language) {
            ++offered;
        } else {
            EXPECT_STREQ(lang::LanguageComboEntry(shown), " English") << language;
        }
    }
    EXPECT_EQ(offered, lang::LANGUAGE_COMBO_COUNT);
    // The other direction: if two entries stood for the same language, one of their indexes would
    // not come back.
    for (int index = 0; index < lang::LANGUAGE_COMBO_COUNT; ++index) {
        EXPECT_EQ(lang::ComboIndexFromLanguage(lang::LanguageFromComboIndex(index)), index);
    }
}

}  // namespace
