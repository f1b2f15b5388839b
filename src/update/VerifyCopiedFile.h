#pragma once

#include <string>

namespace update {

// Reads the copy at `dest` back from its medium, past the system's cache, and compares it with
// `source`, dispatching waiting messages before each block. True when the medium holds exactly the
// source's bytes; false on a difference or when either file fails to open or read.
bool VerifyCopiedFile(const std::string& source, const std::string& dest);

}  // namespace update
