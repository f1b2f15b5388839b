#include "update/ManifestFile.h"

#include "platform/SystemValues.h"
#include "update/Manifest.h"

namespace update {

namespace {

// Far more than 99 name records take, with room for records of other kinds between them.
constexpr std::uint64_t kMaxManifestBytes = std::uint64_t{64} << 20;

}  // namespace

LoadedManifest LoadManifest(const std::string& path, std::string* names) {
    LoadedManifest loaded;
    platform::File file;
    if (!file.Open(path, platform::File::Mode::Read)) return loaded;
    loaded.outcome = ManifestLoad::Broken;
    try {
        loaded.facts = file.Facts();
        if (loaded.facts.size > kMaxManifestBytes) return loaded;
        // One byte more than the size tells: a file that grew meanwhile shows it.
        loaded.bytes.resize(static_cast<std::size_t>(loaded.facts.size) + 1);
        loaded.bytes.resize(file.Read(loaded.bytes.data(), loaded.bytes.size()));
        if (file.Facts() != loaded.facts || loaded.bytes.size() != loaded.facts.size) return loaded;
        file.Close();
    } catch (const platform::FileError&) {
        return loaded;
    }
    const ManifestReading reading = ReadManifestRecords(loaded.bytes, names);
    loaded.count = reading.count;
    switch (reading.status) {
        case ManifestStatus::Complete:
            loaded.outcome = ManifestLoad::Read;
            break;
        case ManifestStatus::UnknownKind:
            loaded.outcome = ManifestLoad::UnknownKind;
            break;
        case ManifestStatus::Broken:
            break;
    }
    return loaded;
}

ManifestMessage DescribeManifestFailure(ManifestLoad outcome) {
    std::string manifestName;
    AppendManifestName(manifestName);
    switch (outcome) {
        case ManifestLoad::NotFound:
            return {manifestName + " is not found.", MB_OK};
        case ManifestLoad::UnknownKind:
            return {"Command Error", MB_ICONERROR};
        default:
            return {"There is an error in " + manifestName, MB_ICONWARNING};
    }
}

}  // namespace update
