/*
 * Reads an open file again from its medium block by block, hashing and counting as it goes; a
 * result whose read is still false may carry a partial length, but no digest.
 */
#include "update/ReadBack.h"

#include "platform/UncachedFile.h"
#include "update/CopyUpdateFile.h"

namespace update {

ReadBack ReadBackFile(const platform::File& open, std::uint64_t limit, const OnBlockRead& onBlock) {
    ReadBack back;
    platform::UncachedFile file;
    if (!file.Open(open)) return back;
    platform::Sha256 digest;
    try {
        std::size_t count = 0;
        do {
            PumpWaitingMessages();
            count = file.ReadBlock();
            digest.Add(file.Data(), count);
            back.length += count;
            if (onBlock && !onBlock(count)) return back;
            // A file of exactly `limit` bytes does not stop here; a longer one does, and still
            // counts as read.
            if (back.length > limit) break;
        } while (count == platform::UncachedFile::kBlockSize);
    } catch (const platform::FileError&) {
        return back;
    }
    back.read = true;
    back.digest = digest.Finish();
    return back;
}

}  // namespace update
