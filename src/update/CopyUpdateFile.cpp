#include "update/CopyUpdateFile.h"

#include <cstring>
#include <memory>
#include <new>

#include "platform/File.h"
#include "platform/MessageQueue.h"
#include "platform/WaitCursor.h"
#include "update/CopyReport.h"
#include "update/VerifyCopiedFile.h"

namespace update {

void PumpWaitingMessages() {
    // Ends the wait cursor also when a handler run from here raises.
    const platform::WaitCursor wait;
    while (platform::DispatchOneWaitingMessage()) {
    }
}

namespace {

bool Stopping(CopyReport* report) {
    return report != nullptr && report->StopRequested();
}

int CopyResultOf(const platform::FileError& error) {
    return error.Cause() == platform::FileErrorCause::DiskFull ? COPY_ERR_DISK_FULL : COPY_ERR_FILE;
}

}  // namespace

int CopyUpdateFile(std::string source, std::string dest, CopyReport* report) {
    platform::File to;
    const int result = CopyUpdateFileInto(source, dest, to, report);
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
                       CopyReport* report) {
    platform::File from;
    if (!from.Open(source, platform::File::Mode::Read)) return COPY_ERR_OPEN_SOURCE;
    // One spare byte beyond the block, zeroed and never written. The whole buffer is zeroed before
    // every read on purpose, as the routine has always done: a short last block then never carries
    // bytes of the block before it, and the cost is lost in the system calls.
    const std::unique_ptr<char[]> buffer(new (std::nothrow) char[COPY_BLOCK_SIZE + 1]);
    if (!buffer) return COPY_ERR_NO_BUFFER;
    if (!to.Open(dest, platform::File::Mode::CreateWrite))
        return Stopping(report) ? COPY_STOPPED : COPY_ERR_OPEN_DEST;

    // On a failure the source closes with its object, the destination with the caller's.
    try {
        std::size_t count = 0;
        do {
            PumpWaitingMessages();
            std::memset(buffer.get(), 0, COPY_BLOCK_SIZE + 1);
            count = from.Read(buffer.get(), COPY_BLOCK_SIZE);
            to.Write(buffer.get(), count);
            if (report != nullptr) report->BytesWritten(count);
            if (Stopping(report)) return COPY_STOPPED;
        } while (count == COPY_BLOCK_SIZE);
        from.Close();
        to.Flush();
    } catch (const platform::FileError& error) {
        if (Stopping(report)) return COPY_STOPPED;
        if (report != nullptr) report->FileFailed(error.what());
        return CopyResultOf(error);
    }
    return COPY_OK;
}

int CopyAndVerify(const std::string& source, const std::string& dest, const std::string& listedName,
                  CopyReport& report, bool& made) {
    platform::File written;
    int result = CopyUpdateFileInto(source, dest, written, &report);
    made = written.IsOpen();
    if (result == COPY_OK) {
        report.ReadBackStarted(listedName);
        const bool same = VerifyCopiedFile(source, written);
        report.ReadBackDone(listedName, same);
        if (!same) result = Stopping(&report) ? COPY_STOPPED : COPY_ERR_FILE;
    }
    return result == COPY_OK ? CloseCopiedFile(written) : result;
}

}  // namespace update
