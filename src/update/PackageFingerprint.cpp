#include "update/PackageFingerprint.h"

#include "update/PackageContents.h"

namespace update {

std::string PackageFingerprint(std::string_view manifest, const platform::Digest* digests,
                               int count) {
    platform::Sha256 fingerprint;
    fingerprint.Add(manifest.data(), manifest.size());
    for (int i = 1; i < count; ++i) fingerprint.Add(digests[i].data(), digests[i].size());
    return platform::HexText(fingerprint.Finish());
}

std::optional<std::string> ReadPackageFingerprint(const std::string& packageDir) {
    const PackageContents package = ReadPackage(packageDir);
    if (!package.Whole()) return std::nullopt;
    return PackageFingerprint(package.manifestBytes, package.digests.data(), package.count);
}

}  // namespace update
