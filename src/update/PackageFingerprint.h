#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Sha256.h"

namespace update {

// The name of a package as a run read it: SHA-256 over the manifest's bytes followed by the digest
// of each listed file (slots 1 to count - 1 of `digests`), in the order listed, as hexadecimal
// text. Two runs that read the same manifest and the same bytes for every listed file give the
// same fingerprint; a changed byte anywhere gives another.
std::string PackageFingerprint(std::string_view manifest, const platform::Digest* digests,
                               int count);

// The fingerprint of the package in `packageDir` (a folder path ending with a separator) as it is
// now, read as a copy run reads it: the folder held, the manifest read once, each listed file
// opened once beneath the folder through no link and digested. nullopt when the package cannot be
// read whole, or changes while it is read.
std::optional<std::string> ReadPackageFingerprint(const std::string& packageDir);

}  // namespace update
