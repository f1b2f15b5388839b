#pragma once

// Outcome of copying one file of the update package.
enum : int {
    COPY_OK = 0,                // the whole source was copied, flushed and both files closed
    COPY_ERR_OPEN_SOURCE = -1,  // the source did not open for reading
    COPY_ERR_OPEN_DEST = -2,    // the destination could not be created or truncated
    COPY_ERR_NO_BUFFER = -3,    // the block buffer was not obtained
    COPY_ERR_DISK_FULL = -4,    // the destination's medium is full
    COPY_ERR_FILE = -5,         // any other file failure while copying
};
