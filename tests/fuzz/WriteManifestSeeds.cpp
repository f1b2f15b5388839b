// Writes every manifest of the reader's test tables as one file of the fuzzer's seed corpus.
// Usage: write_manifest_seeds <folder>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ManifestCases.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int number = 0;
    const auto write = [&](const std::string& bytes) {
        std::ofstream(folder / ("seed-" + std::to_string(number++)), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    for (const auto& accepted : manifest_cases::AcceptedManifests()) write(accepted.bytes);
    for (const auto& rejected : manifest_cases::RejectedManifests()) write(rejected.bytes);
    std::printf("%d manifest seeds in %s\n", number, folder.c_str());
    return 0;
}
