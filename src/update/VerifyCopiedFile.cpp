#include "update/VerifyCopiedFile.h"

#include "update/ReadBack.h"

namespace update {

bool VerifyCopiedFile(const platform::File& written, const CopiedSource& copied) {
    const ReadBack back = ReadBackFile(written, copied.bytes);
    return back.read && back.length == copied.bytes && back.digest == copied.digest;
}

}  // namespace update
