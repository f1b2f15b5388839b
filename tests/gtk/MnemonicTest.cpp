/*
 * Checks how Windows button labels turn into GTK's: a single & becomes _, && becomes a plain &,
 * and a literal _ is doubled.
 */
#include <gtest/gtest.h>

#include "platform/gtk/Mnemonic.h"

namespace {

TEST(Mnemonic, AmpersandBecomesUnderscoreAndUnderscoresStayVisible) {
    const std::pair<const char*, const char*> cases[] = {
        {"&About Ombry_Quintrel...", "_About Ombry__Quintrel..."},
        {"Save && Exit", "Save & Exit"},
        {"E&xit", "E_xit"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& [windows, gtk] : cases) EXPECT_EQ(gtk::GtkMnemonic(windows), gtk) << windows;
}

}  // namespace
