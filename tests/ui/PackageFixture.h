#pragma once

// An update package written by the tests: PROG/verup.inf listing each file, and the files.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

using PackageFiles = std::vector<std::pair<std::string, std::string>>;  // name, content

// Writes the package into the folder's PROG/, the manifest made of one name record (kind 2) per
// file. Returns the manifest's bytes.
inline std::string WritePackage(const TempDir& dir, const PackageFiles& files) {
    const auto le32 = [](std::uint32_t value) {
        std::string bytes;
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((value >> shift) & 0xFFu);
        return bytes;
    };
    std::string manifest;
    for (const auto& [name, content] : files) {
        const std::string field = name + '\0';
        manifest += le32(static_cast<std::uint32_t>(16 + field.size())) + le32(2) +
                    std::string(8, '\0') + field;
        dir.Write("PROG/" + name, content);
    }
    dir.Write("PROG/verup.inf", manifest);
    return manifest;
}

// A few files of different sizes, one of them spanning several copy blocks.
inline PackageFiles SamplePackageFiles() {
    std::string large(1500, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 + 3);
    return {{"SYSTEM.BIN", large}, {"KERNEL.IMG", "kernel"}, {"EMPTY.DAT", ""}};
}
