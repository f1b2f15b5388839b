#include "update/PackageCheck.h"

#include <map>

#include "platform/FileSystem.h"
#include "update/CopyUpdateFile.h"
#include "update/StickName.h"

namespace update {

namespace {

std::uint64_t RoundUp(std::uint64_t size, std::uint64_t unit) {
    return (size + unit - 1) / unit * unit;
}

// The room a file gives back when it is replaced or removed.
std::uint64_t Taken(const platform::PathStatus& status, std::uint64_t unit) {
    return status.regular ? RoundUp(status.size, unit) : 0;
}

}  // namespace

std::optional<PackageFault> CheckPackage(const std::string& packageDir, const std::string& destRoot,
                                         const std::string* names, int count) {
    const std::optional<platform::VolumeStatus> volume = platform::QueryVolume(destRoot);
    if (!volume || !volume->writable) return PackageFault{0, COPY_ERR_OPEN_DEST};
    const std::uint64_t unit = volume->allocationUnit;
    const std::string manifestKey = StickNameKey(names[0]);
    const std::string pendingKey = StickNameKey(kPendingManifestName);

    // The old manifest is removed before the first file is written.
    const platform::PathStatus oldManifest = platform::QueryPath(destRoot + names[0]);
    std::uint64_t room = volume->freeBytes.value_or(0) + Taken(oldManifest, unit);
    // Each destination's room as the run goes: what the stick holds there until the run writes it.
    std::map<std::string, std::uint64_t> placed;
    for (int i = 0; i < count; ++i) {
        const std::string dest = i == 0 ? kPendingManifestName : names[i];
        const std::string key = StickNameKey(dest);
        if (i > 0 && (key == manifestKey || key == pendingKey)) {
            return PackageFault{i, COPY_ERR_OPEN_DEST};
        }
        const platform::PathStatus source = platform::QueryPath(packageDir + names[i]);
        if (!source.exists || !source.regular) return PackageFault{i, COPY_ERR_OPEN_SOURCE};
        // Only files of the package are read: a link may lead to another file of the package,
        // never out of it.
        if (!platform::LeadsInside(packageDir, packageDir + names[i])) {
            return PackageFault{i, COPY_ERR_OPEN_SOURCE};
        }
        // A drive that is the package folder: the copy would replace the file it reads.
        const platform::PathStatus target = platform::QueryPath(destRoot + dest);
        if (target.SameFileAs(source) || (i == 0 && oldManifest.SameFileAs(source))) {
            return PackageFault{i, COPY_ERR_OPEN_DEST};
        }
        // No folder is made for a listed name: its folder has to be on the stick.
        const std::size_t folderEnd = dest.find_last_of("\\/");
        if (folderEnd != std::string::npos && folderEnd > 0 &&
            !platform::QueryPath(destRoot + dest.substr(0, folderEnd)).folder) {
            return PackageFault{i, COPY_ERR_OPEN_DEST};
        }
        if (source.size > volume->largestFile) return PackageFault{i, COPY_ERR_FILE};

        if (!volume->freeBytes) continue;
        // Opening the destination truncates what was there.
        const auto [previous, first] = placed.try_emplace(key, 0);
        room += first ? Taken(target, unit) : previous->second;
        const std::uint64_t needed = RoundUp(source.size, unit);
        if (needed > room) return PackageFault{i, COPY_ERR_DISK_FULL};
        room -= needed;
        previous->second = needed;
    }
    return std::nullopt;
}

}  // namespace update
