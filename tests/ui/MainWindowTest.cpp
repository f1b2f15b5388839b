// The main window's texts, language choice, system menu and About box.

#include <map>
#include <ostream>
#include <string>

#include "lang/LanguageTable.h"
#include "support/MainWindowFixture.h"

namespace {

// The window's German texts: the caption, then each language-dependent control.
const std::string kGermanCaption = "System Update\u00A0f\u00FCr\u00A0Torvix";
// Serves two purposes: the keys decide which controls ControlTexts reads, and the values are the
// expected German texts. An id added here therefore also joins the English comparison. The
// no-break spaces belong to the expected text, so a plain space in their place fails.
const std::map<int, std::string> kGermanControls = {
    {IDC_LANGUAGE_LABEL, "Sprache : "},
    {IDC_STEP1, "Bitte lesen Sie die\u00A0Anweisungen\u00A0und wichtigen Hinweise."},
    {IDC_STEP2, "Stecken Sie den USB-Stick in\u00A0Ihren\u00A0PC."},
    {IDC_STEP3, "W\u00E4hlen Sie den\u00A0USB-Stick."},
    {IDC_STEP4, "Kopieren Sie die \"Daten aktualisieren\", auf den USB-Stick."},
    {IDC_STEP5, "Entfernen Sie den USB-Stick und setzen Sie diesen in die Torvix ein."},
    {IDC_STEP6, "Starten Sie Ihre\u00A0Torvix\u00A0im Update-Modus."},
    {IDC_INSTRUCTIONS, "Anleitung"},
    {IDC_COPY, "Kopie"},
    {IDCANCEL, "Beenden"},
};

// Snapshots the window under the same ids as kGermanControls, so the result can be compared with
// that map, or with an earlier snapshot, in one step.
std::map<int, std::string> ControlTexts(ui::CQuintrelDlg& window) {
    std::map<int, std::string> texts;
    for (const auto& entry : kGermanControls) texts[entry.first] = window.ItemText(entry.first);
    return texts;
}

// One stored language and what the window makes of it. A comboIndex of 0 does not imply English:
// Italian and Polish also expect entry 0 while their own id stays held.
struct StartCase {
    const char* name;
    lang::LanguageId stored;
    const char* caption;
    const char* step5;
    const char* exitText;
    int comboIndex;
    lang::LanguageId held;  // the language the window holds when it closes
};

// Shown by its name in the test's list, so that the name stays the same from build to build.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class StartLanguageTest : public MainWindowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartLanguageTest, ShowsTheLanguageAndSelectsItsEntry) {
    const StartCase& c = GetParam();
    ui::CQuintrelDlg window;
    Run(window, c.stored, [&] {
        EXPECT_EQ(window.GetText(), c.caption);
        // Checked apart from the caption and the exit text because a language may be only partly
        // translated: the Italian case expects an Italian caption and "Uscita", but an English
        // step 5.
        EXPECT_EQ(window.ItemText(IDC_STEP5), c.step5);
        EXPECT_EQ(window.ItemText(IDCANCEL), c.exitText);
        EXPECT_EQ(window.Combo(IDC_LANGUAGE).GetCurSel(), c.comboIndex);
        EXPECT_EQ(window.Combo(IDC_LANGUAGE).GetCount(), lang::LANGUAGE_COMBO_COUNT);
    });
    // Differs from c.stored only for ids outside the range: 99 and -3 end as LNG_EN, whereas
    // Italian is kept although the list shows the English entry.
    EXPECT_EQ(window.m_nLanguage, c.held);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartLanguageTest,
    ::testing::Values(
        StartCase{"Spanish", lang::LNG_ES, "Actualizaci\u00F3n del sistema\u00A0para Torvix",
                  "Extraiga la memoria USB e inserte en Torvix.", "Salida", 3, lang::LNG_ES},
        StartCase{"ItalianShowsEnglishEntry", lang::LNG_IT,
                  "Aggiornamento del sistema\u00A0per\u00A0Torvix",
                  "Remove the USB flash drive and insert into Torvix.", "Uscita", 0, lang::LNG_IT},
        StartCase{"PolishWithoutEntry", lang::LNG_PL, "System Update\u00A0dla\u00A0Torvix",
                  "Remove the USB flash drive and insert into Torvix.", "Wyj\u015Bcie", 0,
                  lang::LNG_PL},
        StartCase{"OutOfRangeBecomesEnglish", 99, "System Update for Torvix",
                  "Remove the USB flash drive and insert into Torvix.", "Exit", 0, lang::LNG_EN},
        StartCase{"NegativeBecomesEnglish", -3, "System Update for Torvix",
                  "Remove the USB flash drive and insert into Torvix.", "Exit", 0, lang::LNG_EN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ChoosingALanguageRelabelsEveryLocalTextAtOnce) {
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_EN, [&] {
        // Taken before the first pick, so the return to English is measured against what the
        // window showed at the start.
        const std::map<int, std::string> english = ControlTexts(window);
        headless::PickComboEntry(window, IDC_LANGUAGE, 2);  // " Deutsch"
        EXPECT_EQ(window.m_nLanguage, lang::LNG_DE);
        EXPECT_EQ(window.GetText(), kGermanCaption);
        // Comparing whole maps makes a single label left in the old language fail the test.
        EXPECT_EQ(ControlTexts(window), kGermanControls);
        headless::PickComboEntry(window, IDC_LANGUAGE, 0);  // " English"
        EXPECT_EQ(window.m_nLanguage, lang::LNG_EN);
        EXPECT_EQ(ControlTexts(window), english);
        headless::PickComboEntry(window, IDC_LANGUAGE, 4);  // " Nederlands"
        EXPECT_EQ(window.m_nLanguage, lang::LNG_NL);
        EXPECT_EQ(window.ItemText(IDC_STEP5),
                  "Verwijder de USB stick van de computer en plaats deze in de Torvix.");
    });
    // The last pick must survive the close; the start value was LNG_EN, so a window that fell back
    // to it would fail here.
    EXPECT_EQ(window.m_nLanguage, lang::LNG_NL);
}

TEST_F(MainWindowTest, ItalianSwitchesToEnglishThroughTheEnglishEntry) {
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_IT, [&] {
        // Entry 0 is already selected when the window starts in Italian, so picking it again must
        // still switch the language.
        headless::PickComboEntry(window, IDC_LANGUAGE, 0);
        EXPECT_EQ(window.GetText(), "System Update for Torvix");
        EXPECT_EQ(window.ItemText(IDC_STEP1), "Please read the instructions and important notice.");
    });
    EXPECT_EQ(window.m_nLanguage, lang::LNG_EN);
}

TEST_F(MainWindowTest, AboutBoxFromTheSystemMenuIsModal) {
    ui::CQuintrelDlg window;
    std::vector<int> openTemplates;
    window.m_nLanguage = lang::LNG_EN;
    // Queued before DoModal, which blocks until the window closes. This step drives the main
    // window; each About command in it blocks in turn while one of the steps queued below handles
    // the box.
    headless::WhenIdle([&] {
        EXPECT_EQ(headless::SystemMenuItems(IDD_MAIN_DIALOG),
                  (std::vector<std::string>{"", "&About Ombry_Quintrel..."}));
        headless::ChooseSystemCommand(window, IDM_ABOUTBOX);
        EXPECT_EQ(headless::TopDialog(), &window) << "the About box has closed again";
        EXPECT_TRUE(window.IsWindowEnabled());
        // Windows reserves the low four bits of a system command id, so they must be masked off
        // before comparing: 31 & 0xFFF0 gives 16, which still opens the box.
        headless::ChooseSystemCommand(window, IDM_ABOUTBOX | 0xF);  // any id from 16 to 31
        headless::ChooseSystemCommand(window, SC_CLOSE);
    });
    // One step per About command above. The steps run after this loop has ended, so through their
    // reference capture they may use window and openTemplates, but not opening.
    for (int opening = 0; opening < 2; ++opening) {
        headless::WhenIdle([&] {
            platform::Dialog* about = headless::TopDialog();
            openTemplates.push_back(about->TemplateId());
            EXPECT_FALSE(window.IsWindowEnabled());
            headless::PickComboEntry(window, IDC_LANGUAGE,
                                     1);  // ignored: the window takes no input
            EXPECT_EQ(window.m_nLanguage, lang::LNG_EN);
            // Without this click the box stays open and the ChooseSystemCommand call that opened
            // it does not return.
            headless::ClickButton(*about, IDOK);
        });
    }
    EXPECT_EQ(window.DoModal(), IDCANCEL);
    // Two entries prove that both commands opened the box; the checks inside a step that never ran
    // could not fail.
    EXPECT_EQ(openTemplates, (std::vector<int>{IDD_ABOUTBOX, IDD_ABOUTBOX}));
}

}  // namespace
