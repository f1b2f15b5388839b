#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/File.h"
#include "platform/Sha256.h"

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

// What a copy read of its source: the bytes copied and their digest, and whether the source stood
// still while it was read.
struct CopiedSource {
    std::uint64_t bytes = 0;
    platform::Digest digest{};
    platform::FileFacts opened;  // the source as it stood when it was opened
    // Its identity, size and change time at the end were those of its open, and the bytes copied
    // were as many as its size.
    bool unchanged = false;
};

// CopyUpdateFile's copy, with the flushed destination left open in `to`, so that the very file
// written can be read back before CloseCopiedFile closes it, and what was read told in `copied`.
// `to` is open from the moment the destination was opened, also after a failure.
int CopyUpdateFileInto(const std::string& source, const std::string& dest, platform::File& to,
                       CopyReport* report, CopiedSource& copied);

// The same copy from bytes in memory (the manifest as it was read) instead of a source file.
int CopyBytesInto(std::string_view bytes, const std::string& dest, platform::File& to,
                  CopyReport* report, CopiedSource& copied);

// Closes a destination that CopyUpdateFileInto wrote; a COPY_ code.
int CloseCopiedFile(platform::File& to);

}  // namespace update
