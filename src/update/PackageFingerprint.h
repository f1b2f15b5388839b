#pragma once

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

}  // namespace update
