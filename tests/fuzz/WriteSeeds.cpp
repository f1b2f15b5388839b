// Writes the fuzzers' seed corpora from the tests' tables: every manifest of the manifest reader's
// tests into <folder>/manifest-seeds, every settings file of the settings tests into
// <folder>/settings-seeds.
// Usage: write_fuzz_seeds <folder>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ManifestCases.h"
#include "support/SettingsCases.h"

namespace {

void WriteCorpus(const std::filesystem::path& folder, const std::vector<std::string>& seeds) {
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream(folder / ("seed-" + std::to_string(i)), std::ios::binary)
            .write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
    }
    std::printf("%zu seeds in %s\n", seeds.size(), folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];

    std::vector<std::string> manifests;
    for (const auto& accepted : manifest_cases::AcceptedManifests())
        manifests.push_back(accepted.bytes);
    for (const auto& rejected : manifest_cases::RejectedManifests())
        manifests.push_back(rejected.bytes);
    WriteCorpus(folder / "manifest-seeds", manifests);

    std::vector<std::string> settings;
    for (const ReadCase& read : SettingsReadCases()) settings.push_back(read.content);
    for (const WriteCase& write : SettingsWriteCases()) {
        if (write.before) settings.push_back(*write.before);
    }
    WriteCorpus(folder / "settings-seeds", settings);
    return 0;
}
