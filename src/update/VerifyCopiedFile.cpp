#include "update/VerifyCopiedFile.h"

#include <cstring>

#include "platform/AlignedBuffer.h"
#include "platform/UncachedFile.h"
#include "update/CopyUpdateFile.h"

namespace update {

bool VerifyCopiedFile(const std::string& source, const platform::File& written) {
    constexpr std::size_t kBlock = platform::UncachedFile::kBlockSize;
    platform::File original;
    platform::UncachedFile copy;
    // One buffer for every file read back: a fresh megabyte for each file would cost a page fault
    // for each of its pages.
    static const platform::AlignedBuffer expected = platform::MakeAlignedBuffer(kBlock);
    if (!expected || !original.Open(source, platform::File::Mode::Read) || !copy.Open(written)) {
        return false;
    }
    try {
        std::size_t count = 0;
        do {
            PumpWaitingMessages();
            // The medium's block may be on its way while the source's is read.
            copy.BeginBlock();
            const std::size_t wanted = original.Read(expected.get(), kBlock);
            count = copy.ReadBlock();
            if (wanted != count || std::memcmp(expected.get(), copy.Data(), count) != 0) {
                return false;
            }
        } while (count == kBlock);
        original.Close();
    } catch (const platform::FileError&) {
        return false;
    }
    return true;
}

}  // namespace update
