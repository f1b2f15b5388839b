// Feeds arbitrary bytes as verup.inf to the manifest reader, which the copy run gives the
// manifest's bytes as it read them into memory, and checks what it promises: a count that fits the
// name array, slot 0 left alone, and for a manifest it takes, names that stay inside the folder
// they are joined to.

#include <cstdlib>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "update/Manifest.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "manifest reader broke its promise: %s\n", what);
    std::abort();
}

// Joined to a folder with `\` read as `/`, the name must not lead out of that folder: walked
// component by component, `..` never climbs above where it began.
bool StaysInside(std::string_view name) {
    if (name.find(':') != std::string_view::npos) return false;
    int depth = 0;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("\\/", start), name.size());
        const std::string_view component = name.substr(start, end - start);
        if (component == "..") {
            if (--depth < 0) return false;
        } else if (!component.empty() && component != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::string, update::MAX_UPDATE_FILES> names;
    names[0] = "verup.inf";
    const update::ManifestReading reading = update::ReadManifestRecords(
        std::string_view(reinterpret_cast<const char*>(data), size), names.data());

    Require(reading.count >= 1 && reading.count <= update::MAX_UPDATE_FILES,
            "the count fits the name array");
    Require(names[0] == "verup.inf", "slot 0 stays verup.inf");
    if (reading.status != update::ManifestStatus::Complete) return 0;
    for (int i = 1; i < reading.count; ++i) {
        Require(StaysInside(names[i]), "a listed name stays inside");
    }
    return 0;
}
