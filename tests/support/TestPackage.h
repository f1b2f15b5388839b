#pragma once

// An update package written by the tests: PROG/verup.inf listing each file, and the files.

#include <string>
#include <utility>
#include <vector>

#include "support/ManifestBuilder.h"
#include "support/TempDir.h"

using PackageFiles = std::vector<std::pair<std::string, std::string>>;  // name, content

// Writes the package into the folder's PROG/, the manifest made of one name record (kind 2) per
// file. Returns the manifest's bytes.
inline std::string WritePackage(const TempDir& dir, const PackageFiles& files) {
    ManifestBuilder manifest;
    for (const auto& [name, content] : files) {
        manifest.Name(2, name + '\0');
        dir.Write("PROG/" + name, content);
    }
    dir.Write("PROG/verup.inf", manifest.Bytes());
    return manifest.Bytes();
}

// A few files of different sizes, one of them spanning several copy blocks.
inline PackageFiles SamplePackageFiles() {
    std::string large(1500, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 + 3);
    return {{"SYSTEM.BIN", large}, {"KERNEL.IMG", "kernel"}, {"EMPTY.DAT", ""}};
}
