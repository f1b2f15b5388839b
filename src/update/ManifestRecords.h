#pragma once

#include <string>

#include "platform/File.h"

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

// Reads the records of an open manifest from its start and stores the names in names[1], names[2]
// and on; names[0] is left alone. Raises layer::FileError when the file fails.
ManifestReading ReadManifestRecords(layer::File& manifest, std::string* names);
