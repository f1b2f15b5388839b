#include "update/PackageFingerprint.h"

#include <array>
#include <vector>

#include "platform/File.h"
#include "platform/PackageHold.h"
#include "update/Manifest.h"
#include "update/ManifestFile.h"
#include "update/StickName.h"

namespace update {

namespace {

// The digest of the file at `path`, read once; nullopt when it does not open or read, or changes
// while it is read.
std::optional<platform::Digest> ReadDigest(const std::string& path) {
    platform::File file;
    if (!file.Open(path, platform::File::Mode::Read)) return std::nullopt;
    try {
        const platform::FileFacts opened = file.Facts();
        std::vector<char> buffer(std::size_t{1} << 20);
        platform::Sha256 digest;
        std::uint64_t bytes = 0;
        for (std::size_t n; (n = file.Read(buffer.data(), buffer.size())) > 0; bytes += n) {
            digest.Add(buffer.data(), n);
        }
        if (file.Facts() != opened || bytes != opened.size) return std::nullopt;
        return digest.Finish();
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string PackageFingerprint(std::string_view manifest, const platform::Digest* digests,
                               int count) {
    platform::Sha256 fingerprint;
    fingerprint.Add(manifest.data(), manifest.size());
    for (int i = 1; i < count; ++i) fingerprint.Add(digests[i].data(), digests[i].size());
    return platform::HexText(fingerprint.Finish());
}

std::optional<std::string> ReadPackageFingerprint(const std::string& packageDir) {
    platform::PackageHold package;
    if (!package.Take(packageDir)) return std::nullopt;
    std::array<std::string, MAX_UPDATE_FILES> names;
    names[0] = kManifestName;
    std::string manifestPath = packageDir;
    AppendManifestName(manifestPath);
    const LoadedManifest manifest = LoadManifest(manifestPath, names.data());
    if (manifest.outcome != ManifestLoad::Read) return std::nullopt;
    std::array<platform::Digest, MAX_UPDATE_FILES> digests{};
    platform::Sha256 manifestDigest;
    manifestDigest.Add(manifest.bytes.data(), manifest.bytes.size());
    digests[0] = manifestDigest.Finish();
    for (int i = 1; i < manifest.count; ++i) {
        if (LandsOnManifest(names[i])) {
            digests[i] = digests[0];
            continue;
        }
        const std::optional<platform::Digest> digest = ReadDigest(packageDir + names[i]);
        if (!digest) return std::nullopt;
        digests[i] = *digest;
    }
    return PackageFingerprint(manifest.bytes, digests.data(), manifest.count);
}

}  // namespace update
