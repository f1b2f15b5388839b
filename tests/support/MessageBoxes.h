#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/headless/TestScript.h"

namespace headless {
// Message boxes print as {owner, "text", "caption", type} in failed expectations.
inline void PrintTo(const MessageBoxRecord& box, std::ostream* out) {
    *out << "{" << box.ownerTemplate << ", \"" << box.text << "\", \"" << box.caption << "\", "
         << box.type << "}";
}
}  // namespace headless

// Exactly one message box was shown, with this text, caption and type (buttons | icon).
inline void ExpectOneMessageBox(const std::string& text, const std::string& caption,
                                unsigned type) {
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, text);
    EXPECT_EQ(headless::MessageBoxes()[0].caption, caption);
    EXPECT_EQ(headless::MessageBoxes()[0].type, type);
}
