#include "update/PackageFingerprint.h"

namespace update {

std::string PackageFingerprint(std::string_view manifest, const platform::Digest* digests,
                               int count) {
    platform::Sha256 fingerprint;
    fingerprint.Add(manifest.data(), manifest.size());
    for (int i = 1; i < count; ++i) fingerprint.Add(digests[i].data(), digests[i].size());
    return platform::HexText(fingerprint.Finish());
}

}  // namespace update
