#pragma once

#include <string>

#include "platform/File.h"

namespace update {

// How reading the manifest file ended.
enum class ManifestLoad {
    Read,
    NotFound,     // it did not open
    UnknownKind,  // a record of a kind other than 1, 2, 4 or 8
    Broken,       // a broken record, a failed read, or a file that changed while it was read
};

// The manifest as a copy run takes it: its bytes, read once, which the names are parsed from and
// the stick's manifest is written from.
struct LoadedManifest {
    ManifestLoad outcome = ManifestLoad::NotFound;
    int count = 0;  // slots of the name list in use, slot 0 included
    std::string bytes;
    platform::FileFacts facts;  // the file as it stood while it was read
};

// Reads the manifest at `path` into memory and its names into names[1], names[2] ... (names[0]
// holds the manifest's name already). A manifest larger than any that lists at most 99 names needs
// is broken, and so is one whose identity, size or change time moved while it was read.
LoadedManifest LoadManifest(const std::string& path, std::string* names);

// The message box of a manifest that did not load; it names the manifest alone, never its folder.
struct ManifestMessage {
    std::string text;
    unsigned icon;  // MB_ flags
};
ManifestMessage DescribeManifestFailure(ManifestLoad outcome);

}  // namespace update
