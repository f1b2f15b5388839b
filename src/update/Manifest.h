#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace update {

// The manifest's file name, in the package folder and on the stick.
inline constexpr const char* kManifestName = "verup.inf";

// Slots of the name list that a copy run fills: slot 0 holds the manifest's own name, slots 1 to
// 99 the names that the manifest lists.
constexpr int MAX_UPDATE_FILES = 100;

// Appends the manifest's file name, converted as 8-bit text, to `path` and returns it.
std::string& AppendManifestName(std::string& path);

// Whether a name listed in a manifest stays inside the folder it is joined to: no `..` component
// (nor `...` or `.. `, which Windows reads as `..`), no drive prefix or other `:`, no start of two
// separators (`\\`, `//`: a network path on Windows). One leading `\` or `/` stays inside, as a
// name under the folder, and is allowed. No component may be a Windows device name (CON, NUL, COM1,
// LPT1 ..., with any extension): Windows opens the device instead of a file in the folder.
bool IsNameInsideFolder(std::string_view name);

// How reading the records of a manifest ended.
enum class ManifestStatus {
    Complete,     // every record was read
    UnknownKind,  // a record of a kind other than 1, 2, 4 or 8
    Broken,       // a record that breaks the format's limits, or a name reaching outside its folder
};

struct ManifestReading {
    ManifestStatus status;
    int count;  // slots in use, slot 0 included
};

// What the manifest reader needs of the manifest's bytes: read on, step forward, know the end.
class ManifestInput {
public:
    virtual ~ManifestInput() = default;
    // Bytes read, fewer than asked only at the end.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Steps forward, possibly past the end.
    virtual void Skip(std::uint64_t count) = 0;
    virtual bool AtEnd() const = 0;
};

// Reads the records from where the input stands and stores the names in names[1], names[2] and
// on; names[0] is left alone. Raises what the input raises.
ManifestReading ReadManifestRecords(ManifestInput& manifest, std::string* names);
// The same from the start of a manifest's bytes in memory.
ManifestReading ReadManifestRecords(std::string_view bytes, std::string* names);

}  // namespace update
