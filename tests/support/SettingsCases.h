#pragma once

// Settings files and what the reader finds in them, and settings files before and after the
// writer stores a value: shared by the settings tests and the settings fuzzer's seed corpus.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct ReadCase {
    const char* name;
    std::string content;
    int expected;
};

// Shown by its name in the test's list, so that the name stays the same from build to build.
inline void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

// An ASCII text in UTF-16 (little-endian), as a wide-text editor saves it.
inline std::string Utf16(std::string_view text) {
    std::string wide;
    for (char c : text) wide += std::string{c, '\0'};
    return wide;
}
inline const std::string kUtf16Settings = Utf16("[LANGUAGE]\r\nSLCT_LANG=3\r\n");

struct WriteCase {
    const char* name;
    std::optional<std::string> before;  // nullopt: no file
    int value;
    std::string after;
};

// Shown by its name in the test's list, so that the name stays the same from build to build.
inline void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

inline std::vector<ReadCase> SettingsReadCases() {
    return {ReadCase{"Plain", "[LANGUAGE]\nSLCT_LANG=3\n", 3},
            ReadCase{"CaseBlanksAndCrLf", "[ language ]\r\n  slct_lang =\t7 \r\n", 7},
            ReadCase{"LeadingDigits", "[LANGUAGE]\nSLCT_LANG=12abc\n", 12},
            ReadCase{"NoDigits", "[LANGUAGE]\nSLCT_LANG=abc\n", 0},
            ReadCase{"Empty", "[LANGUAGE]\nSLCT_LANG=\n", 0},
            ReadCase{"Negative", "[LANGUAGE]\nSLCT_LANG=-4\n", -4},
            ReadCase{"NoLineEnd", "[LANGUAGE]\nSLCT_LANG=4", 4},
            ReadCase{"Utf8Mark", "\xEF\xBB\xBF[LANGUAGE]\nSLCT_LANG=5\n", 5},
            ReadCase{"FirstKeyWins", "[LANGUAGE]\nSLCT_LANG=2\nSLCT_LANG=9\n", 2},
            ReadCase{"KeyInAnotherSection", "[LANGUAGE]\nOTHER=1\n[NEXT]\nSLCT_LANG=4\n", 0},
            ReadCase{"CommentedOut", "[LANGUAGE]\n;SLCT_LANG=4\n", 0},
            ReadCase{"SectionMissing", "[OTHER]\nSLCT_LANG=3\n", 0},
            ReadCase{"Utf16", kUtf16Settings, 0}};
}

inline std::vector<WriteCase> SettingsWriteCases() {
    return {
        WriteCase{"NewFile", std::nullopt, 0, "[LANGUAGE]\nSLCT_LANG=0\n"},
        WriteCase{
            "KeepsEverythingElse",
            "; settings\r\n[Other]\r\nA=1\r\n\r\n[Language]\r\nslct_lang = 2 ; old\r\nX=y\r\n", 5,
            "; settings\r\n[Other]\r\nA=1\r\n\r\n[Language]\r\nslct_lang =5\r\nX=y\r\n"},
        WriteCase{"ShorterValue", "[LANGUAGE]\nSLCT_LANG=10\n[B]\nK=v\n", 3,
                  "[LANGUAGE]\nSLCT_LANG=3\n[B]\nK=v\n"},
        WriteCase{"Negative", "[LANGUAGE]\nSLCT_LANG=1\n", -7, "[LANGUAGE]\nSLCT_LANG=-7\n"},
        WriteCase{"KeyMissing", "[LANGUAGE]\nX=1\n\n[Other]\nB=2\n", 5,
                  "[LANGUAGE]\nX=1\nSLCT_LANG=5\n\n[Other]\nB=2\n"},
        WriteCase{"KeyMissingAtEndWithoutLineEnd", "[LANGUAGE]\r\nX=1", 5,
                  "[LANGUAGE]\r\nX=1\r\nSLCT_LANG=5\r\n"},
        WriteCase{"SectionMissing", "[Other]\nB=2", 5, "[Other]\nB=2\n[LANGUAGE]\nSLCT_LANG=5\n"},
        WriteCase{"FirstOfTwoSections", "[LANGUAGE]\nA=1\n[language]\nSLCT_LANG=1\n", 5,
                  "[LANGUAGE]\nA=1\nSLCT_LANG=5\n[language]\nSLCT_LANG=1\n"},
        // A carriage return that ends no line is text of its line, here of the value.
        WriteCase{"CarriageReturnInsideTheValue", "[LANGUAGE]\nSLCT_LANG=a\xE2G=\rANG=\nO", 5,
                  "[LANGUAGE]\nSLCT_LANG=5\nO"}};
}
