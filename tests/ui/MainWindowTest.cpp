// The main window's texts, language choice, system menu and About box.

#include <array>

#include "lang/LanguageTable.h"
#include "ui/MainWindowFixture.h"

namespace {

// The controls whose texts follow the language, with their texts.
constexpr std::array<std::pair<int, TextId>, 10> kLocalControls = {{
    {IDC_LANGUAGE_LABEL, TXT_LANGUAGE_LABEL},
    {IDC_STEP1, TXT_STEP1},
    {IDC_STEP2, TXT_STEP2},
    {IDC_STEP3, TXT_STEP3},
    {IDC_STEP4, TXT_STEP4},
    {IDC_STEP5, TXT_STEP5},
    {IDC_STEP6, TXT_STEP6},
    {IDC_INSTRUCTIONS, TXT_INSTRUCTIONS_BUTTON},
    {IDC_COPY, TXT_COPY_BUTTON},
    {IDCANCEL, TXT_EXIT_BUTTON},
}};

void ExpectTextsOf(CQuintrelDlg& window, LanguageId language) {
    EXPECT_EQ(window.GetText(), LocalText(TXT_WINDOW_TITLE, language));
    for (const auto& [control, text] : kLocalControls) {
        EXPECT_EQ(window.ItemText(control), LocalText(text, language)) << "control " << control;
    }
}

struct StartCase {
    const char* name;
    LanguageId stored;
    const char* caption;
    const char* step5;
    const char* exitText;
    int comboIndex;
    LanguageId held;  // the language the window holds when it closes
};

class StartLanguageTest : public MainWindowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartLanguageTest, ShowsTheLanguageAndSelectsItsEntry) {
    const StartCase& c = GetParam();
    CQuintrelDlg window;
    Run(window, c.stored, [&] {
        EXPECT_EQ(window.GetText(), c.caption);
        EXPECT_EQ(window.ItemText(IDC_STEP5), c.step5);
        EXPECT_EQ(window.ItemText(IDCANCEL), c.exitText);
        EXPECT_EQ(window.Combo(IDC_LANGUAGE).GetCurSel(), c.comboIndex);
        EXPECT_EQ(window.Combo(IDC_LANGUAGE).GetCount(), LANGUAGE_COMBO_COUNT);
    });
    EXPECT_EQ(window.m_nLanguage, c.held);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartLanguageTest,
    ::testing::Values(
        StartCase{"Spanish", LNG_ES, "Actualizaci\u00F3n del sistema\u00A0para Torvix",
                  "Extraiga la memoria USB e inserte en Torvix.", "Salida", 3, LNG_ES},
        StartCase{"ItalianShowsEnglishEntry", LNG_IT,
                  "Aggiornamento del sistema\u00A0per\u00A0Torvix",
                  "Remove the USB flash drive and insert into Torvix.", "Uscita", 0, LNG_IT},
        StartCase{"PolishWithoutEntry", LNG_PL, "System Update\u00A0dla\u00A0Torvix",
                  "Remove the USB flash drive and insert into Torvix.", "Wyj\u015Bcie", 0, LNG_PL},
        StartCase{"OutOfRangeBecomesEnglish", 99, "System Update for Torvix",
                  "Remove the USB flash drive and insert into Torvix.", "Exit", 0, LNG_EN},
        StartCase{"NegativeBecomesEnglish", -3, "System Update for Torvix",
                  "Remove the USB flash drive and insert into Torvix.", "Exit", 0, LNG_EN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ChoosingALanguageRelabelsEveryLocalTextAtOnce) {
    CQuintrelDlg window;
    Run(window, LNG_EN, [&] {
        ExpectTextsOf(window, LNG_EN);
        headless::PickComboEntry(window, IDC_LANGUAGE, 2);  // " Deutsch"
        EXPECT_EQ(window.m_nLanguage, LNG_DE);
        ExpectTextsOf(window, LNG_DE);
        headless::PickComboEntry(window, IDC_LANGUAGE, 4);  // " Nederlands"
        EXPECT_EQ(window.m_nLanguage, LNG_NL);
        ExpectTextsOf(window, LNG_NL);
    });
    EXPECT_EQ(window.m_nLanguage, LNG_NL);
}

TEST_F(MainWindowTest, ItalianSwitchesToEnglishThroughTheEnglishEntry) {
    CQuintrelDlg window;
    Run(window, LNG_IT, [&] {
        headless::PickComboEntry(window, IDC_LANGUAGE, 0);
        ExpectTextsOf(window, LNG_EN);
    });
    EXPECT_EQ(window.m_nLanguage, LNG_EN);
}

TEST_F(MainWindowTest, AboutBoxFromTheSystemMenuIsModal) {
    CQuintrelDlg window;
    std::vector<int> openTemplates;
    window.m_nLanguage = LNG_EN;
    headless::WhenIdle([&] {
        EXPECT_EQ(headless::SystemMenuItems(IDD_MAIN_DIALOG),
                  (std::vector<std::string>{"", "&About Ombry_Quintrel..."}));
        headless::ChooseSystemCommand(window, IDM_ABOUTBOX);
        EXPECT_EQ(headless::TopDialog(), &window) << "the About box has closed again";
        EXPECT_TRUE(window.IsWindowEnabled());
        headless::ChooseSystemCommand(window, IDM_ABOUTBOX | 0xF);  // any id from 16 to 31
        headless::ChooseSystemCommand(window, SC_CLOSE);
    });
    for (int opening = 0; opening < 2; ++opening) {
        headless::WhenIdle([&] {
            layer::Dialog* about = headless::TopDialog();
            openTemplates.push_back(about->TemplateId());
            EXPECT_FALSE(window.IsWindowEnabled());
            headless::PickComboEntry(window, IDC_LANGUAGE,
                                     1);  // ignored: the window takes no input
            EXPECT_EQ(window.m_nLanguage, LNG_EN);
            headless::ClickButton(*about, IDOK);
        });
    }
    EXPECT_EQ(window.DoModal(), IDCANCEL);
    EXPECT_EQ(openTemplates, (std::vector<int>{IDD_ABOUTBOX, IDD_ABOUTBOX}));
}

}  // namespace
