#pragma once

#include <cstdint>

namespace lang {

// Language ids: the slot of every text table. Valid values are 0 to LNG_COUNT - 1.
using LanguageId = std::int32_t;

enum : LanguageId {
    LNG_EN = 0,
    LNG_FR = 1,
    LNG_DE = 2,
    LNG_ES = 3,
    LNG_IT = 4,
    LNG_NL = 5,
    LNG_PT = 6,
    LNG_PL = 7,
    LNG_SV = 8,
    LNG_FI = 9,
    LNG_RU = 10,
    LNG_COUNT = 11,
};

enum TextId : int {
    TXT_COPY_CAPTION,
    TXT_STEP1,
    TXT_STEP2,
    TXT_STEP3,
    TXT_STEP4,
    TXT_STEP5,
    TXT_STEP6,
    TXT_INSTRUCTIONS_BUTTON,
    TXT_COPY_BUTTON,
    TXT_LANGUAGE_LABEL,
    TXT_EXIT_BUTTON,
    TXT_MANUAL_FILE,
    TXT_WINDOW_TITLE,
    TXT_COPY_DONE,
    TXT_ERROR_CAPTION,
    TXT_PDF_FAILED,
    TXT_SAFE_TO_REMOVE,
    TXT_COUNT,
};

// Number of entries in the language combo box.
inline constexpr int LANGUAGE_COMBO_COUNT = 5;

// Whether `language` names one of the languages of the text tables. Every value brought in from
// outside (a settings file, a command line) is asked here.
bool IsLanguage(LanguageId language);

// `language` when it names a language, else English.
LanguageId LanguageOrEnglish(LanguageId language);

// The constant UTF-8 text of one slot. A language outside 0..10 reads as English, so a value
// brought in by a settings file can never read outside the tables.
const char* LocalText(TextId text, LanguageId language);

// The language's code as locales and desktop files name it (ISO 639-1: "en", "fr", ... "ru"); a
// language outside 0..10 reads as English.
const char* LanguageCode(LanguageId language);

// Entry text of the language combo box at index 0..4 (each begins with a blank).
const char* LanguageComboEntry(int index);

// Language chosen by the combo box entry at index 0..4: 0, 1, 2, 3, 5. Any other index gives
// English.
LanguageId LanguageFromComboIndex(int index);

// Combo box entry to select for a language: 0..5 as the table gives them; languages 6 to 10 and
// ids outside 0..10 select " English".
int ComboIndexFromLanguage(LanguageId language);

}  // namespace lang
