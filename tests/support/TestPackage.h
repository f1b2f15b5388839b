#pragma once

// An update package written by the tests: PROG/verup.inf listing each file, and the files.

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/BlockPattern.h"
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
    return {{"SYSTEM.BIN", Pattern(1500)}, {"KERNEL.IMG", "kernel"}, {"EMPTY.DAT", ""}};
}

// An update package in a folder of its own: PROG/verup.inf listing DATA1.BIN, DATA2.BIN ..., each
// of `fileSize` bytes of its own pattern.
// Package bytes that a copy is still writing a while after it starts: `bytes` for an optimised
// build of the programs, a quarter of it for a build without optimisation or with
// AddressSanitizer, where every block costs several times more.
constexpr std::size_t BytesThatTakeAWhile(std::size_t bytes) {
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
    return bytes;
#else
    return bytes / 4;
#endif
}

class PackageFixture {
public:
    PackageFixture(int fileCount, std::size_t fileSize) {
        PackageFiles files;
        for (int i = 1; i <= fileCount; ++i)
            files.push_back({"DATA" + std::to_string(i) + ".BIN",
                             Pattern(fileSize, static_cast<std::size_t>(i))});
        WritePackage(dir_, files);
        for (const auto& [name, content] : files) names_.push_back(name);
        names_.push_back("verup.inf");
    }

    std::string Folder() const { return dir_.Path().string(); }
    // Whether `folder` holds every file of the package, byte for byte.
    bool IsCopiedTo(const std::filesystem::path& folder) const {
        for (const std::string& name : names_) {
            if (!std::filesystem::exists(folder / name) ||
                TempDir::ReadFile(folder / name) != dir_.Read("PROG/" + name))
                return false;
        }
        return true;
    }

private:
    TempDir dir_;
    std::vector<std::string> names_;
};
