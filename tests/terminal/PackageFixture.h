#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/ManifestBuilder.h"
#include "support/TempDir.h"

// An update package in a folder of its own: PROG/verup.inf listing DATA1.BIN, DATA2.BIN ..., each
// of `fileSize` bytes of its own pattern.
class PackageFixture {
public:
    PackageFixture(int fileCount, std::size_t fileSize) {
        ManifestBuilder manifest;
        for (int i = 1; i <= fileCount; ++i) {
            const std::string name = "DATA" + std::to_string(i) + ".BIN";
            std::string bytes(fileSize, '\0');
            for (std::size_t j = 0; j < fileSize; ++j)
                bytes[j] = static_cast<char>((j * 7 + static_cast<std::size_t>(i)) % 251);
            dir_.Write("PROG/" + name, bytes);
            manifest.Name(2, name + '\0');
            names_.push_back(name);
        }
        dir_.Write("PROG/verup.inf", manifest.Bytes());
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
