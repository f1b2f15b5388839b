#pragma once

#include "platform/File.h"
#include "update/CopyUpdateFile.h"
#include "update/ReadBack.h"

namespace update {

// Reads the file that `written` holds open back from its medium, past the system's cache, and
// compares its length and digest with what the copy read of its source (`copied`), dispatching
// waiting messages before each block. The very file written is read, whatever its name leads to
// by now, and the source is not read again: the stick must hold what the run read. True when the
// medium holds exactly those bytes; false on a difference or when the file fails to open or read.
// `onBlock` hears of each block read back, as ReadBackFile tells it.
bool VerifyCopiedFile(const platform::File& written, const CopiedSource& copied,
                      const OnBlockRead& onBlock = {});

}  // namespace update
