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

// The room a file gives back when it is replaced or removed: the units it holds, which a sparse
// file holds fewer of than its length tells.
std::uint64_t Taken(const platform::PathStatus& status, std::uint64_t unit) {
    return status.regular ? RoundUp(status.allocated, unit) : 0;
}

// Whether the copy may write over an entry of the stick: nothing there yet, or a regular file of
// one name (no link, folder, FIFO, socket, device or second name of another file).
bool MayReplace(const platform::PathStatus& entry) {
    return !entry.exists || (entry.regular && !entry.link && entry.links <= 1);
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
    const platform::PathStatus oldManifest = platform::QueryStickEntry(destRoot + names[0]);
    std::uint64_t room = volume->freeBytes.value_or(0) + Taken(oldManifest, unit);
    // Each destination's room as the run goes: what the stick holds there until the run writes it.
    std::map<std::string, std::uint64_t> placed;
    for (int i = 0; i < count; ++i) {
        const std::string dest = i == 0 ? kPendingManifestName : names[i];
        const std::string key = StickNameKey(dest);
        // The manifest listing itself is the manifest already being written.
        if (i > 0 && key == manifestKey) continue;
        if (i > 0 && key == pendingKey) return PackageFault{i, COPY_ERR_OPEN_DEST};
        const platform::PathStatus source = platform::QueryPath(packageDir + names[i]);
        // Only files of the package are read, beneath its folder and through no link.
        if (!source.exists || !source.regular) return PackageFault{i, COPY_ERR_OPEN_SOURCE};
        // A drive that is the package folder: the copy would replace the file it reads. An entry
        // that the copy would refuse to write over fails it here, before anything is written; so
        // does a stale verup.tmp marked read-only, which is not the run's to replace.
        const platform::PathStatus target = platform::QueryStickEntry(destRoot + dest);
        if (target.SameFileAs(source) || (i == 0 && oldManifest.SameFileAs(source)) ||
            !MayReplace(target) || (i == 0 && target.exists && !target.writable)) {
            return PackageFault{i, COPY_ERR_OPEN_DEST};
        }
        // No folder is made for a listed name: its folder has to be on the stick, a folder and no
        // link to one, nor below one.
        const std::size_t folderEnd = dest.find_last_of("\\/");
        if (folderEnd != std::string::npos && folderEnd > 0) {
            const platform::PathStatus folder =
                platform::QueryStickEntry(destRoot + dest.substr(0, folderEnd));
            if (!folder.folder || folder.link) return PackageFault{i, COPY_ERR_OPEN_DEST};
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
