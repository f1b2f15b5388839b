#pragma once

// Runs the main window on the headless platform, with the executable in a temporary folder and
// removable drives standing for folders inside it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless/TestScript.h"
#include "resources/ResourceIds.h"
#include "support/MessageBoxes.h"
#include "support/TempDir.h"
#include "ui/QuintrelDlg.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        headless::SetExecutablePath((dir_.Path() / "Quintrel.exe").string());
    }

    // The application directory as the window holds it.
    std::string AppDir() const { return dir_.Path().string() + "/"; }

    // A removable drive (or one of another type) whose root is a folder named after its letter.
    std::string AddDrive(char letter, unsigned type = DRIVE_REMOVABLE,
                         bool accessible = true) const {
        const auto folder = dir_.Path() / ("drive-" + std::string(1, letter));
        std::filesystem::create_directories(folder);
        headless::SetDrive(letter, type, folder.string(), accessible);
        return folder.string();
    }

    // Runs the window in `language`: `whileOpen` runs once the window waits for the user, then
    // Exit is pressed. Returns the end code.
    static std::intptr_t Run(ui::CQuintrelDlg& window, lang::LanguageId language,
                             const std::function<void()>& whileOpen) {
        window.m_nLanguage = language;
        headless::WhenIdle([&] {
            whileOpen();
            headless::ClickButton(window, IDCANCEL);
        });
        return window.DoModal();
    }

    // The first letters of the drive list's entries, such as "EG".
    static std::string ListedLetters(ui::CQuintrelDlg& window) {
        std::string letters;
        platform::ComboBox& list = window.Combo(IDC_DRIVE);
        for (int i = 0; i < list.GetCount(); ++i) letters += list.GetLBText(i).substr(0, 1);
        return letters;
    }

    TempDir dir_;
};
