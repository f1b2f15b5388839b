// Feeds arbitrary bytes, from memory, as the text of a settings file to the rules that the settings
// reader and writer apply to it: read the language, write a value, read it back. A text the writer
// refuses is not rewritten; after a write the value reads back and every byte outside the one
// changed line is kept. The settings tests hold the file around these rules.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/posix/SettingsText.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "settings file broke its promise: %s\n", what);
    std::abort();
}

// Whatever differs between the two texts, once their common start and end are set aside, lies in
// one line of the old text. Lines end with a line feed; a carriage return elsewhere than before one
// is text of its line. The check is the fuzzer's own, not code under test: left out of the
// coverage that steers the fuzzer and of the sanitizers' checks, it costs a plain byte loop.
__attribute__((no_sanitize("coverage", "address"))) bool ChangesOneLineAtMost(
    std::string_view before, std::string_view after) {
    // Plain pointers: the string view's operator[] would be instrumented code of its own.
    const char* const old = before.data();
    const char* const now = after.data();
    const std::size_t limit = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < limit && old[head] == now[head]) ++head;
    std::size_t tail = 0;
    while (tail < limit - head && old[before.size() - 1 - tail] == now[after.size() - 1 - tail])
        ++tail;
    const std::string_view removed = before.substr(head, before.size() - head - tail);
    return removed.find('\n') == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::posix::ProfileIntIn;
    const std::string_view before(reinterpret_cast<const char*>(data), size);
    ProfileIntIn(before, "LANGUAGE", "SLCT_LANG", 0);
    // Values of every length and both signs.
    const int value = static_cast<int>(static_cast<std::uint32_t>(size) * 2654435761u);
    const auto after = platform::posix::WithProfileInt(before, "LANGUAGE", "SLCT_LANG", value);
    if (!after) return 0;
    Require(ProfileIntIn(*after, "LANGUAGE", "SLCT_LANG", 0) == value,
            "the written value reads back");
    Require(ChangesOneLineAtMost(before, *after), "no byte outside the value's line changes");
    return 0;
}
