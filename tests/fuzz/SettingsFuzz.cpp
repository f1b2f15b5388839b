// Feeds arbitrary bytes as a settings file to the settings reader and writer: read the language,
// write a value, read it back. A file the writer refuses stays byte for byte as it was; after a
// write the value reads back and every byte outside the one changed line is kept.

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Settings.h"

namespace {

const std::string& SettingsPath() {
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quintrel-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return pattern + "/Quintrel.ini";
    }();
    return path;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "settings file broke its promise: %s\n", what);
    std::abort();
}

// Whatever differs between the two texts, once their common start and end are set aside, lies in
// one line of the old text. Lines end with a line feed; a carriage return elsewhere than before one
// is text of its line.
bool ChangesOneLineAtMost(const std::string& before, const std::string& after) {
    const std::size_t limit = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < limit && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < limit - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::string removed = before.substr(head, before.size() - head - tail);
    return removed.find('\n') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = SettingsPath();
    const std::string before(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(before.data(), static_cast<std::streamsize>(before.size()));

    platform::ReadProfileInt(path, "LANGUAGE", "SLCT_LANG", 0);
    // Values of every length and both signs.
    const int value = static_cast<int>(static_cast<std::uint32_t>(size) * 2654435761u);
    const bool written = platform::WriteProfileInt(path, "LANGUAGE", "SLCT_LANG", value);
    const std::string after = ReadAll(path);
    if (!written) {
        Require(after == before, "a refused write leaves the file as it was");
        return 0;
    }
    Require(platform::ReadProfileInt(path, "LANGUAGE", "SLCT_LANG", 0) == value,
            "the written value reads back");
    Require(ChangesOneLineAtMost(before, after), "no byte outside the value's line changes");
    return 0;
}
