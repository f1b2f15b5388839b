/*
 * Reads a written file back with the copied length as limit, so a longer file fails without being
 * read whole.
 */
#include "update/VerifyCopiedFile.h"

namespace update {

bool VerifyCopiedFile(const platform::File& written, const CopiedSource& copied,
                      const OnBlockRead& onBlock) {
    const ReadBack back = ReadBackFile(written, copied.bytes, onBlock);
    return back.read && back.length == copied.bytes && back.digest == copied.digest;
}

}  // namespace update
