// The copy protocol's held line: the device and the folder come back as they were sent, whatever
// the folder's name holds, and a line without both is no report.

#include <gtest/gtest.h>

#include "update/CopyProtocol.h"

namespace {

namespace protocol = update::copyprotocol;

TEST(CopyProtocol, HeldLineGivesBackDeviceAndFolder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2049", "/media/user/STICK"},
        {"2049", "/media/user/a b\nc\\d "},  // spaces, a line feed, a backslash, a trailing space
        {"\\\\?\\Volume{0b1c2d3e-0000-0000-0000-100000000000}\\", "E:\\"},
    };
    for (const auto& [device, folder] : cases) {
        const std::string line = protocol::HeldLine(device, folder);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        const auto event = protocol::ParseLine(line);
        ASSERT_TRUE(event) << line;
        EXPECT_EQ(event->kind, protocol::Event::Kind::Held);
        EXPECT_EQ(event->device, device);
        EXPECT_EQ(event->text, folder);
    }
    for (const std::string line : {"held", "held ", "held 2049", "held  /media/x"})
        EXPECT_EQ(protocol::ParseLine(line), std::nullopt) << line;
}

}  // namespace
