#include "update/VerifyCopiedFile.h"

#include <cstring>
#include <memory>
#include <new>

#include "platform/File.h"
#include "platform/UncachedFile.h"
#include "update/CopyUpdateFile.h"

namespace update {

bool VerifyCopiedFile(const std::string& source, const std::string& dest) {
    constexpr std::size_t kBlock = platform::UncachedFile::kBlockSize;
    platform::File original;
    platform::UncachedFile copy;
    const std::unique_ptr<char[]> expected(new (std::nothrow) char[kBlock]);
    if (!expected || !original.Open(source, platform::File::Mode::Read) || !copy.Open(dest)) {
        return false;
    }
    try {
        std::size_t count = 0;
        do {
            PumpWaitingMessages();
            count = copy.ReadBlock();
            if (original.Read(expected.get(), kBlock) != count ||
                std::memcmp(expected.get(), copy.Data(), count) != 0) {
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
