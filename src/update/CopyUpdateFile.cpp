#include "update/CopyUpdateFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "platform/MessageQueue.h"
#include "platform/WaitCursor.h"
#include "update/CopyReport.h"

namespace update {

void PumpWaitingMessages() {
    // Ends the wait cursor also when a handler run from here raises.
    const platform::WaitCursor wait;
    while (platform::DispatchOneWaitingMessage()) {
    }
}

namespace {

// One spare byte beyond the block, zeroed and never written. The whole buffer is zeroed before
// every read on purpose, as the routine has always done: a short last block then never carries
// bytes of the block before it, and the cost is lost in the system calls.
std::unique_ptr<char[]> NewBlockBuffer() {
    return std::unique_ptr<char[]>(new (std::nothrow) char[COPY_BLOCK_SIZE + 1]);
}

bool Stopping(CopyReport* report) {
    return report != nullptr && report->StopRequested();
}

int CopyResultOf(const platform::FileError& error) {
    return error.Cause() == platform::FileErrorCause::DiskFull ? COPY_ERR_DISK_FULL : COPY_ERR_FILE;
}

// The block loop of every copy: `read` fills the buffer with up to COPY_BLOCK_SIZE bytes of the
// source and returns how many; each block is digested and written at once, after the waiting
// messages are dispatched. The first block shorter than a whole one, possibly empty, is the last.
// The destination is flushed at the end.
// Tells the report of the bytes of `to` that reached its device since `told` of them were told.
void TellOnStick(const platform::File& to, CopyReport* report, std::uint64_t& told) {
    const std::uint64_t onMedium = to.BytesOnMedium();
    if (report == nullptr || onMedium <= told) return;
    report->BytesOnStick(onMedium - told);
    told = onMedium;
}

template <class ReadBlock>
int CopyBlocks(ReadBlock read, char* block, platform::File& to, CopyReport* report,
               CopiedSource& copied) {
    platform::Sha256 digest;
    try {
        std::size_t count = 0;
        std::uint64_t toldOnStick = 0;
        do {
            PumpWaitingMessages();
            std::memset(block, 0, COPY_BLOCK_SIZE + 1);
            count = read(block);
            digest.Add(block, count);
            to.Write(block, count);
            copied.bytes += count;
            if (report != nullptr) report->BytesWritten(count);
            TellOnStick(to, report, toldOnStick);
            if (Stopping(report)) return COPY_STOPPED;
        } while (count == COPY_BLOCK_SIZE);
        to.Flush();
        TellOnStick(to, report, toldOnStick);
    } catch (const platform::FileError& error) {
        if (Stopping(report)) return COPY_STOPPED;
        if (report != nullptr) report->FileFailed(error.what());
        return CopyResultOf(error);
    }
    copied.digest = digest.Finish();
    return COPY_OK;
}

}  // namespace

int CopyUpdateFile(std::string source, std::string dest, CopyReport* report) {
    platform::File to;
    CopiedSource copied;
    const int result = CopyUpdateFileInto(source, dest, to, report, copied);
    return result == COPY_OK ? CloseCopiedFile(to) : result;
}

int CloseCopiedFile(platform::File& to) {
    try {
        to.Close();
    } catch (const platform::FileError& error) {
        return CopyResultOf(error);
    }
    return COPY_OK;
}

int CopyUpdateFileInto(const std::string& source, const std::string& dest, platform::File& to,
                       CopyReport* report, CopiedSource& copied) {
    platform::File from;
    if (!from.Open(source, platform::File::Mode::Read)) return COPY_ERR_OPEN_SOURCE;
    try {
        copied.opened = from.Facts();
    } catch (const platform::FileError&) {
        return COPY_ERR_OPEN_SOURCE;
    }
    const std::unique_ptr<char[]> buffer = NewBlockBuffer();
    if (!buffer) return COPY_ERR_NO_BUFFER;
    if (!to.Open(dest, platform::File::Mode::CreateWrite))
        return Stopping(report) ? COPY_STOPPED : COPY_ERR_OPEN_DEST;
    // On a failure the source closes with its object, the destination with the caller's.
    const int result = CopyBlocks([&](char* block) { return from.Read(block, COPY_BLOCK_SIZE); },
                                  buffer.get(), to, report, copied);
    if (result != COPY_OK) return result;
    try {
        const platform::FileFacts ended = from.Facts();
        copied.unchanged = ended == copied.opened && copied.bytes == copied.opened.size;
        from.Close();
    } catch (const platform::FileError& error) {
        if (report != nullptr) report->FileFailed(error.what());
        return COPY_ERR_FILE;
    }
    return COPY_OK;
}

int CopyBytesInto(std::string_view bytes, const std::string& dest, platform::File& to,
                  CopyReport* report, CopiedSource& copied) {
    const std::unique_ptr<char[]> buffer = NewBlockBuffer();
    if (!buffer) return COPY_ERR_NO_BUFFER;
    if (!to.Open(dest, platform::File::Mode::CreateWrite))
        return Stopping(report) ? COPY_STOPPED : COPY_ERR_OPEN_DEST;
    std::size_t position = 0;
    const int result = CopyBlocks(
        [&](char* block) {
            const std::size_t n = std::min(COPY_BLOCK_SIZE, bytes.size() - position);
            std::memcpy(block, bytes.data() + position, n);
            position += n;
            return n;
        },
        buffer.get(), to, report, copied);
    copied.unchanged = true;
    return result;
}

}  // namespace update
