#include "update/PackageContents.h"

#include <optional>
#include <vector>

#include "platform/File.h"
#include "platform/PackageHold.h"
#include "update/PackageFingerprint.h"
#include "update/StickName.h"

namespace update {

namespace {

struct FileRead {
    std::uint64_t size;
    platform::Digest digest;
};

// The file at `path`, read once; nullopt when it does not open or read, or changes while it is
// read.
std::optional<FileRead> ReadDigest(const std::string& path) {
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
        return FileRead{bytes, digest.Finish()};
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

}  // namespace

PackageContents ReadPackage(const std::string& packageDir) {
    PackageContents package;
    platform::PackageHold hold;
    if (!hold.Take(packageDir)) return package;
    package.names[0] = kManifestName;
    std::string manifestPath = packageDir;
    AppendManifestName(manifestPath);
    LoadedManifest manifest = LoadManifest(manifestPath, package.names.data());
    package.manifest = manifest.outcome;
    package.count = manifest.count;
    if (manifest.outcome != ManifestLoad::Read) return package;
    package.manifestBytes = std::move(manifest.bytes);
    platform::Sha256 manifestDigest;
    manifestDigest.Add(package.manifestBytes.data(), package.manifestBytes.size());
    package.sizes[0] = package.manifestBytes.size();
    package.digests[0] = manifestDigest.Finish();
    for (int i = 1; i < package.count; ++i) {
        if (LandsOnManifest(package.names[i])) {
            package.sizes[i] = package.sizes[0];
            package.digests[i] = package.digests[0];
            continue;
        }
        const std::optional<FileRead> read = ReadDigest(packageDir + package.names[i]);
        if (!read) {
            package.unread = i;
            return package;
        }
        package.sizes[i] = read->size;
        package.digests[i] = read->digest;
    }
    return package;
}

std::string PackageContents::Fingerprint() const {
    return PackageFingerprint(manifestBytes, digests.data(), count);
}

}  // namespace update
