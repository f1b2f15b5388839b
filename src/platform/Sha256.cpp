/*
 * Writes a digest as text, the high half of each byte first: 0x3A gives "3a".
 */
#include "platform/Sha256.h"

namespace platform {

std::string HexText(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (const unsigned char byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

}  // namespace platform
