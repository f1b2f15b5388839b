#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/File.h"

namespace platform {

// Names in a folder and the volume they live on, by program path (Windows shape, drive roots
// mapped by the platform). None of these raise.

// Removes the file at `path`; true when no file of that name is left (also when there was none).
bool RemoveFile(const std::string& path);

// Gives the file at `from` the name `to` in one step, replacing a file of that name; on Windows
// written through to the medium before it returns.
bool RenameFile(const std::string& from, const std::string& to);

// Pushes the entries of `folder` (names created, renamed or removed) out to the medium.
bool FlushFolder(const std::string& folder);

struct PathStatus {
    bool exists = false;
    bool regular = false;  // a plain file: not a folder, device, pipe or socket
    bool folder = false;
    bool link = false;  // only where links are not followed (QueryStickEntry)
    std::uint64_t size = 0;
    std::uint64_t allocated = 0;  // bytes of the medium it holds: below its size when sparse
    std::uint64_t links = 0;      // names the file has
    bool writable = false;        // not marked read-only
    // Which file it is: two paths that lead to one file have the same volume and file numbers.
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    std::int64_t modified = 0;  // as FileFacts tells them
    std::int64_t changed = 0;
    FileFacts Facts() const { return {{volume, file}, size, modified, changed}; }
    bool SameFileAs(const PathStatus& other) const {
        return exists && other.exists && volume == other.volume && file == other.file;
    }
};

// What the file at `path` is, following links; below a held package folder (PackageHold) as
// QueryStickEntry finds it there, through that folder and following no link.
PathStatus QueryPath(const std::string& path);

// What the entry at `path` on a drive (or below a held package folder) is, found as the copy run
// reaches it: through the drive's folder, following no link. A link at the end, or a link on the
// way (then the status tells nothing more), is reported as one.
PathStatus QueryStickEntry(const std::string& path);

struct VolumeStatus {
    // What this user may still write; nullopt when the file system tells no size (some FUSE
    // servers report zeros).
    std::optional<std::uint64_t> freeBytes;
    std::uint64_t allocationUnit = 1;  // a file takes whole units (clusters, blocks)
    std::uint64_t largestFile = 0;     // the largest file the file system can hold
    bool writable = false;             // this user may create files in the folder
    bool readOnly = false;  // nobody may: the volume is mounted read-only or write-protected
};

// The volume that holds the folder `root`; nullopt when the system tells nothing about it.
std::optional<VolumeStatus> QueryVolume(const std::string& root);

// Whether a volume is FAT (FAT12, FAT16, FAT32; not exFAT), from its file-system type as the system
// names it ("vfat", "msdos", "FAT32" ...) and, for a FUSE type such as "fuseblk" that does not
// tell, from its source.
bool IsFatFileSystem(std::string_view type, std::string_view source);

// The largest file that a volume holds: one byte under 4 GiB on FAT, no limit of its own otherwise.
std::uint64_t LargestFile(bool fat);

}  // namespace platform
