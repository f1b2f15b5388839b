#pragma once

#include <optional>
#include <string>

namespace update {

// The name under which the manifest is written to the stick until every listed file is there and
// verified. A short (8.3) name, so that FAT gives it no second short name that a listed name
// could match; a listed name that lands on it is refused before anything is written. A listed name
// that lands on the manifest's own name is the manifest itself, already being written.
inline constexpr const char* kPendingManifestName = "verup.tmp";

// Where a copy run is certain to fail: the slot of the file that would fail and the COPY_ code it
// would have failed with.
struct PackageFault {
    int index;
    int result;
};

// Checks, before anything is written, what the copy of names[0] to names[count - 1] from
// `packageDir` to `destRoot` (names[0] written as kPendingManifestName) would fail on, in the order
// the copy would meet it: a stick that cannot be written; for each file in turn, a listed name
// that lands on kPendingManifestName, a source that is missing, no plain file or reached through
// a link, a destination that is the source itself, that the copy would not write over (a link,
// folder, FIFO, socket, device or file of two names; a kPendingManifestName marked read-only), or
// whose folder is not on the stick or is reached through a link, a file larger than the stick's
// file system holds, and a file that no longer fits. Free room counts what the old manifest and
// files of the same names on the stick give back when they are replaced, each file the whole
// allocation units it holds; a stick that tells no free room is not checked for room.
std::optional<PackageFault> CheckPackage(const std::string& packageDir, const std::string& destRoot,
                                         const std::string* names, int count);

}  // namespace update
