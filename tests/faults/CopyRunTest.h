#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/SystemValues.h"
#include "platform/headless/TestScript.h"
#include "support/TempDir.h"
#include "update/CopyDlg.h"

// Bytes that differ from block to block and from file to file of other sizes.
inline std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
}

// The copy run of the package in app_'s PROG/ onto the stick folder, the removable drive E: of a
// fresh headless platform. Tests mount their medium on Stick().
class CopyRunTest : public ::testing::Test {
protected:
    void SetUp() override { FreshStart(); }

    // A fresh platform with an empty stick folder as the removable drive E:.
    void FreshStart() {
        headless::Reset();
        std::filesystem::remove_all(Stick());
        std::filesystem::create_directories(Stick());
        headless::SetDrive('E', DRIVE_REMOVABLE, Stick().string());
    }

    std::filesystem::path Stick() const { return drive_.Path() / "stick"; }
    std::string OnStick(const std::string& name) const { return TempDir::ReadFile(Stick() / name); }

    std::intptr_t Run() {
        CCopyDlg dialog;
        dialog.SetSourceDir(app_.ProgramPath());
        dialog.SetDestRoot("E:\\");
        return dialog.DoModal();
    }

    void ExpectOneMessage(const std::string& text, unsigned icon) const {
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, text);
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "Error");
        EXPECT_EQ(headless::MessageBoxes()[0].type, icon);
    }

    TempDir app_;
    TempDir drive_;
};
