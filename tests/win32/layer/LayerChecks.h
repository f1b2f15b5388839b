#pragma once

// What the Wine checks of the layer share: the report, and a file's bytes read by path.

#include <cstdio>
#include <string>

#include "platform/File.h"

// Each check printed as it is made; the program fails when any failed.
inline int failures = 0;

inline void Check(bool passed, const std::string& what) {
    std::printf("%s: %s\n", passed ? "ok" : "FAIL", what.c_str());
    if (!passed) ++failures;
}

// What the file at `path` holds, read by path; "(none)" when it cannot be read.
inline std::string ContentsOf(const std::string& path) {
    platform::File file;
    if (!file.Open(path, platform::File::Mode::Read)) return "(none)";
    std::string bytes(file.GetLength(), '\0');
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    return bytes;
}
