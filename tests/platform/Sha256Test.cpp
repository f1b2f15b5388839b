// The digest against the published SHA-256 test messages, added whole and in pieces, and the same
// object used again after Finish.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Sha256.h"

namespace {

TEST(Sha256, GivesThePublishedDigestsWholeOrInPiecesAndStartsAgainAfterFinish) {
    struct Case {
        std::string message;
        const char* digest;
    };
    const std::vector<Case> cases = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    platform::Sha256 reused;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.substr(0, 16));
        platform::Sha256 whole;
        whole.Add(c.message.data(), c.message.size());
        EXPECT_EQ(platform::HexText(whole.Finish()), c.digest);
        // Pieces of 1, 63, 64 and 65 bytes in turn, over the block's edges.
        constexpr std::size_t kPieces[] = {1, 63, 64, 65};
        for (std::size_t at = 0, turn = 0; at < c.message.size(); ++turn) {
            const std::size_t n = std::min(kPieces[turn % 4], c.message.size() - at);
            reused.Add(c.message.data() + at, n);
            at += n;
        }
        EXPECT_EQ(platform::HexText(reused.Finish()), c.digest);
    }
}

}  // namespace
