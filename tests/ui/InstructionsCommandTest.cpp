// The Instructions command: the manual of the window's language, and the message when it fails.

#include "platform/WaitCursor.h"
#include "support/MainWindowFixture.h"

namespace {

TEST_F(MainWindowTest, ManualThatFailsToOpenIsReportedUnderTheWaitCursor) {
    headless::SetShellOpenResult(false);
    int depthDuringMessage = 0;
    // The depth has to be taken inside the answer callback, while the message is up; after Run it
    // would no longer tell what held during the message.
    headless::AnswerMessageBoxes([&](const headless::MessageBoxRecord&) {
        depthDuringMessage = platform::WaitCursorDepth();
        return IDOK;
    });
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_FR, [&] { headless::ClickButton(window, IDC_INSTRUCTIONS); });

    // The attempt is recorded although the shell reports a failure.
    EXPECT_EQ(headless::OpenedDocuments(),
              std::vector<std::string>{AppDir() + "TorvixQuintrel_FR.pdf"});
    EXPECT_EQ(headless::MessageBoxes(), (std::vector<headless::MessageBoxRecord>{
                                            {IDD_MAIN_DIALOG, "Impossible d'ouvrir un fichier PDF.",
                                             "Erreur", MB_OK | MB_ICONWARNING}}));
    EXPECT_EQ(depthDuringMessage, 1);
    // One switch to the busy cursor and one back, so the failure path restores it too.
    EXPECT_EQ(headless::BusyCursorHistory(), (std::vector<bool>{true, false}));
}

// The manual is picked at each click from the language then in force, without reopening the
// window. The German file ends in "GE", unlike the language constant LNG_DE, so the suffix can't
// be derived from that name.
TEST_F(MainWindowTest, ManualFollowsTheChosenLanguage) {
    ui::CQuintrelDlg window;
    Run(window, lang::LNG_EN, [&] {
        headless::PickComboEntry(window, IDC_LANGUAGE, 4);  // " Nederlands"
        headless::ClickButton(window, IDC_INSTRUCTIONS);
        headless::PickComboEntry(window, IDC_LANGUAGE, 2);  // " Deutsch"
        headless::ClickButton(window, IDC_INSTRUCTIONS);
    });
    EXPECT_EQ(headless::OpenedDocuments(),
              (std::vector<std::string>{AppDir() + "TorvixQuintrel_NL.pdf",
                                        AppDir() + "TorvixQuintrel_GE.pdf"}));
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

}  // namespace
