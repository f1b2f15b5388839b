#pragma once

#include <cstddef>
#include <string>

#include "update/CopyResult.h"

// Bytes read and written per step of a copy.
constexpr std::size_t COPY_BLOCK_SIZE = 512;

// Copies the file at `source` to `dest` (created, or truncated when it exists) block by block,
// dispatching waiting messages before each block, and flushes it to the device before closing it.
// Returns a COPY_ code. A destination once created stays, holding what was written.
int CopyUpdateFile(std::string source, std::string dest);
