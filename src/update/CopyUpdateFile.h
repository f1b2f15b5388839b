#pragma once

#include <cstddef>
#include <string>

#include "platform/File.h"

namespace update {

class CopyReport;

// Outcome of copying one file of the update package.
enum : int {
    COPY_OK = 0,                // the whole source was copied, flushed and both files closed
    COPY_ERR_OPEN_SOURCE = -1,  // the source did not open for reading
    COPY_ERR_OPEN_DEST = -2,    // the destination could not be created or truncated
    COPY_ERR_NO_BUFFER = -3,    // the block buffer was not obtained
    COPY_ERR_DISK_FULL = -4,    // the destination's medium is full
    COPY_ERR_FILE = -5,         // any other file failure while copying
    COPY_STOPPED = -6,          // the front-end asked the run to stop; the file is incomplete
};

// Dispatches every message that waits for the user-interface thread, under the wait cursor, and
// returns as soon as none is left; never waits for one.
void PumpWaitingMessages();

// Bytes read and written per step of a copy.
constexpr std::size_t COPY_BLOCK_SIZE = 512;

// Copies the file at `source` to `dest` (created, or truncated when it exists) block by block,
// dispatching waiting messages before each block, and flushes it to the device before closing it.
// Returns a COPY_ code. A destination once created stays, holding what was written. A `report`
// hears of each block written and is asked after each whether to stop (COPY_STOPPED); a system
// call that a stop request interrupts ends the copy the same way.
int CopyUpdateFile(std::string source, std::string dest, CopyReport* report = nullptr);

// CopyUpdateFile's copy, with the flushed destination left open in `to`, so that the very file
// written can be read back before CloseCopiedFile closes it. `to` is open from the moment the
// destination was opened, also after a failure.
int CopyUpdateFileInto(const std::string& source, const std::string& dest, platform::File& to,
                       CopyReport* report);

// Closes a destination that CopyUpdateFileInto wrote; a COPY_ code.
int CloseCopiedFile(platform::File& to);

// Copies `source` to `dest` as CopyUpdateFile does, reads the very file written back from its
// medium (VerifyCopiedFile) and closes it: a COPY_ code, COPY_ERR_FILE when the medium does not
// hold the source's bytes. `made` tells whether the destination was opened, and so made or
// replaced by this copy. The report hears of the read-back under `listedName`.
int CopyAndVerify(const std::string& source, const std::string& dest, const std::string& listedName,
                  CopyReport& report, bool& made);

}  // namespace update
