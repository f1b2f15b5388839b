#include <gtest/gtest.h>

#include <string>

#include "lang/LanguageTable.h"

namespace {

TEST(LanguageTable, TextsKeepTheirExactCharacters) {
    struct Case {
        TextId text;
        LanguageId language;
        const char* expected;
    };
    const Case cases[] = {
        {TXT_WINDOW_TITLE, LNG_ES, "Actualizaci\u00F3n del sistema\u00A0para Torvix"},
        {TXT_LANGUAGE_LABEL, LNG_EN, "Language : "},
        {TXT_STEP4, LNG_EN, "Copy the \"update data\" to the USB flash drive."},
        {TXT_STEP5, LNG_IT, "Remove the USB flash drive and insert into Torvix."},
        {TXT_MANUAL_FILE, LNG_DE, "TorvixQuintrel_GE.pdf"},
        {TXT_MANUAL_FILE, LNG_NL, "TorvixQuintrel_NL.pdf"},
        {TXT_MANUAL_FILE, LNG_RU, "TorvixQuintrel_EN.pdf"},
        {TXT_PDF_FAILED, LNG_EN,
         "Could not open a PDF file.\n\nTo view the documents in PDF,\nAdobe Reader is required."},
        {TXT_PDF_FAILED, LNG_IT, "Failed to open the PDF in Adobe Reader."},
        {TXT_COPY_CAPTION, LNG_RU, "\u043A\u043E\u043F\u0438\u044F"},
        {TXT_EXIT_BUTTON, LNG_ES, "Salida"},
        {TXT_COPY_DONE, LNG_NL, "Het kopi\u00EBren voltooid."},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(LocalText(c.text, c.language), c.expected) << c.text << "/" << c.language;
    }
}

TEST(LanguageTable, EveryTextHasElevenNonEmptySlots) {
    for (int text = 0; text < TXT_COUNT; ++text) {
        for (LanguageId language = 0; language < LNG_COUNT; ++language) {
            EXPECT_NE(std::string(LocalText(static_cast<TextId>(text), language)), "");
        }
    }
}

TEST(LanguageTable, IdsOutsideTheTablesReadAsEnglish) {
    for (LanguageId language : {-1, 11, 12345, INT32_MIN, INT32_MAX}) {
        EXPECT_STREQ(LocalText(TXT_WINDOW_TITLE, language), "System Update for Torvix");
        EXPECT_EQ(ComboIndexFromLanguage(language), 0);
    }
}

// The list offers five languages, each entry in its own spelling. A language picked from the list
// shows that entry again; a language without an entry of its own shows " English" while its texts
// stay its own.
TEST(LanguageTable, TheListShowsThePickedLanguageAndEnglishForTheOthers) {
    EXPECT_STREQ(LanguageComboEntry(1), " Fran\u00E7aise");
    EXPECT_STREQ(LanguageComboEntry(3), " Espa\u00F1ol");
    int offered = 0;
    for (LanguageId language = 0; language < LNG_COUNT; ++language) {
        const int shown = ComboIndexFromLanguage(language);
        if (LanguageFromComboIndex(shown) == language) {
            ++offered;
        } else {
            EXPECT_STREQ(LanguageComboEntry(shown), " English") << language;
        }
    }
    EXPECT_EQ(offered, LANGUAGE_COMBO_COUNT);
    for (int index = 0; index < LANGUAGE_COMBO_COUNT; ++index) {
        EXPECT_EQ(ComboIndexFromLanguage(LanguageFromComboIndex(index)), index);
    }
}

}  // namespace
