#pragma once

#include <string>

#include "platform/File.h"

namespace update {

// Reads the file that `written` holds open back from its medium, past the system's cache, and
// compares it with `source`, dispatching waiting messages before each block. The very file
// written is read, whatever its name leads to by now. True when the medium holds exactly the
// source's bytes; false on a difference or when either file fails to open or read.
bool VerifyCopiedFile(const std::string& source, const platform::File& written);

}  // namespace update
