#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"
#include "support/BlockPattern.h"
#include "support/MessageBoxes.h"
#include "support/TempDir.h"
#include "update/CopyDlg.h"

// The copy run of the package in app_'s PROG/ onto the stick folder, the removable drive E: of a
// fresh headless platform. Tests mount their medium on Stick().
class CopyRunTest : public ::testing::Test {
protected:
    void SetUp() override { FreshStart(); }

    // A fresh platform with an empty stick folder as the removable drive E:.
    void FreshStart() {
        std::filesystem::remove_all(Stick());
        std::filesystem::create_directories(Stick());
        FreshPlatform();
    }

    // A fresh platform with the stick folder, as it is, as the removable drive E:.
    void FreshPlatform() {
        headless::Reset();
        headless::SetDrive('E', DRIVE_REMOVABLE, Stick().string());
    }

    std::filesystem::path Stick() const { return drive_.Path() / "stick"; }
    std::string OnStick(const std::string& name) const { return TempDir::ReadFile(Stick() / name); }

    std::intptr_t Run() {
        update::CCopyDlg dialog;
        dialog.SetSourceDir(app_.ProgramPath());
        dialog.SetDestRoot("E:\\");
        return dialog.DoModal();
    }

    // The copy run's one message box, captioned "Error".
    static void ExpectOneMessage(const std::string& text, unsigned icon) {
        ExpectOneMessageBox(text, "Error", icon);
    }

    TempDir app_;
    TempDir drive_;
};
