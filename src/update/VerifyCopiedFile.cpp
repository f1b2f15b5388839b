#include "update/VerifyCopiedFile.h"

#include "platform/Sha256.h"
#include "platform/UncachedFile.h"

namespace update {

bool VerifyCopiedFile(const platform::File& written, const CopiedSource& copied) {
    platform::UncachedFile copy;
    if (!copy.Open(written)) return false;
    platform::Sha256 digest;
    std::uint64_t length = 0;
    try {
        std::size_t count = 0;
        do {
            PumpWaitingMessages();
            count = copy.ReadBlock();
            digest.Add(copy.Data(), count);
            length += count;
            if (length > copied.bytes) return false;
        } while (count == platform::UncachedFile::kBlockSize);
    } catch (const platform::FileError&) {
        return false;
    }
    return length == copied.bytes && digest.Finish() == copied.digest;
}

}  // namespace update
