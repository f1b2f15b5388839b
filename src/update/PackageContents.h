#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Sha256.h"
#include "update/Manifest.h"
#include "update/ManifestFile.h"

namespace update {

// A package as a run reads it, once: the manifest's bytes and names, and per slot (0 is the
// manifest) the bytes read and their digest; a listed name that is the manifest's own on a stick
// has the manifest's.
struct PackageContents {
    ManifestLoad manifest = ManifestLoad::NotFound;  // how the manifest loaded
    int unread = 0;  // the first listed file that did not read whole, or changed meanwhile; 0: none
    int count = 0;   // slots of the name list in use, slot 0 included
    std::string manifestBytes;
    std::array<std::string, MAX_UPDATE_FILES> names{};
    std::array<std::uint64_t, MAX_UPDATE_FILES> sizes{};
    std::array<platform::Digest, MAX_UPDATE_FILES> digests{};

    bool Whole() const { return manifest == ManifestLoad::Read && unread == 0; }
    // The package's fingerprint (PackageFingerprint) from what was read; for a whole package.
    std::string Fingerprint() const;
};

// Reads the package in `packageDir` (a folder path ending with a separator) as a copy run reads
// it: the folder held, the manifest read once, each listed file opened once beneath the folder
// through no link and digested; the read stops at the first file that fails.
PackageContents ReadPackage(const std::string& packageDir);

}  // namespace update
