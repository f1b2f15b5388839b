#pragma once

#include <string>
#include <string_view>

#include "platform/File.h"

namespace update {

// The manifest's file name, in the package folder and on the stick.
inline constexpr const char* kManifestName = "verup.inf";

// Slots of the name list that a copy run fills: slot 0 holds the manifest's own name, slots 1 to
// 99 the names that the manifest lists.
constexpr int MAX_UPDATE_FILES = 100;

// Appends the manifest's file name, converted as 8-bit text, to `path` and returns it.
std::string& AppendManifestName(std::string& path);

// Whether a name listed in a manifest stays inside the folder it is joined to: no `..` component
// (nor `...` or `.. `, which Windows reads as `..`), no drive prefix or other `:`, no leading `\\`
// (a network path), no leading `/` (an absolute POSIX path). A single leading backslash stays
// inside and is allowed. No component may be a Windows device name (CON, NUL, COM1, LPT1 ...,
// with any extension): Windows opens the device instead of a file in the folder.
bool IsNameInsideFolder(std::string_view name);

// How reading the records of a manifest ended.
enum class ManifestStatus {
    Complete,     // every record was read
    UnknownKind,  // a record of a kind other than 1, 2, 4 or 8
    Broken,       // a record that breaks the format's limits, a name reaching outside its folder,
                  // or two names that are one file on a stick (the manifest's own name included)
};

struct ManifestReading {
    ManifestStatus status;
    int count;  // slots in use, slot 0 included
};

// Reads the records of an open manifest from its start and stores the names in names[1], names[2]
// and on; names[0] is left alone. Raises platform::FileError when the file fails.
ManifestReading ReadManifestRecords(platform::File& manifest, std::string* names);

}  // namespace update
