/*
 * Turns the copier's calls into progress lines, one reason word and at most one explaining
 * sentence. Two counters run side by side, one for bytes on the stick and one for bytes read back.
 * Calls that name a cause only record it, and RunFailed draws on what they left, so they must come
 * before it. The outcome stays None until one of the three end calls sets it.
 */
#include "ChildReport.h"

#include "ChildOutput.h"

#include <cstdio>

#include "lang/TerminalTexts.h"
#include "platform/FileSystem.h"
#include "platform/copyhost/CopyHost.h"
#include "update/CopyProtocol.h"
#include "update/CopyUpdateFile.h"

namespace protocol = update::copyprotocol;

namespace {

const char* ReasonOf(int result) {
    switch (result) {
        case update::COPY_ERR_OPEN_SOURCE:
            return protocol::kReasonPackageFile;
        case update::COPY_ERR_OPEN_DEST:
            return protocol::kReasonOpenDestination;
        case update::COPY_ERR_DISK_FULL:
            return protocol::kReasonDiskFull;
        default:
            return protocol::kReasonWrite;
    }
}

// "25.2 MB" (decimal megabytes).
std::string Megabytes(std::uint64_t bytes) {
    char text[32];
    // 25165824 bytes give 25.165824, shown as "25.2 MB"; the largest 64-bit count still fits the
    // 32 characters.
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
    return text;
}

}  // namespace

void ChildReport::RunStarted(int, std::uint64_t totalBytes) {
    bytes_.SetTotal(totalBytes);
    checked_.SetTotal(totalBytes);
}

// The parent ejects this device after the run, whatever the target's path leads to by then.
void ChildReport::StickHeld(const platform::HeldDevice& device) {
    child::ReportLine(protocol::HeldLine(device.device, device.folder));
}

void ChildReport::FileStarted(int, const std::string& name, std::uint64_t) {
    child::ReportLine(protocol::FileLine(name));
    bytes_.Report();
    // The copier opens the file next: a stick pulled since the last check must not get it.
    copyhost::CheckTargetDrive();
}

void ChildReport::BytesOnStick(std::uint64_t bytes) {
    // The bytes are counted even when no line is due. The drive is checked at the pace of the
    // lines, not for each block.
    if (!bytes_.Add(bytes)) return;
    copyhost::CheckTargetDrive();
    bytes_.Report();
}

// The file is flushed: all of it is on the stick. Its read-back starts from the bytes checked so
// far, so that the parent measures the read-back's pace from here.
void ChildReport::ReadBackStarted(const std::string& name) {
    bytes_.Report();
    child::ReportLine(protocol::VerifyLine(name));
    checked_.Report();
}

void ChildReport::BytesReadBack(std::size_t bytes) {
    if (checked_.Add(bytes)) checked_.Report();
}

void ChildReport::ReadBackDone(const std::string& name, bool same) {
    checked_.Report();
    // A file that reads back differently gets its last byte count but no verified line.
    if (same) child::ReportLine(protocol::VerifiedLine(name));
}

void ChildReport::RunCompleted(const std::string& fingerprint) {
    outcome_ = Outcome::Completed;
    child::ReportLine(protocol::FingerprintLine(fingerprint));
}

int ChildReport::ShowMessage(const std::string& text, const std::string& caption, unsigned type) {
    return child::ShowMessage(text, caption, type);
}

void ChildReport::RunFailed(int result, const std::string&) {
    outcome_ = Outcome::Failed;
    // The recorded cause wins over the code: after PackageChanged, COPY_ERR_OPEN_SOURCE is told as
    // kReasonPackageChanged and not as kReasonPackageFile. A busy stick comes before every cause.
    const char* reason = stickBusy_                        ? protocol::kReasonStickBusy
                         : cause_ == Cause::PackageChanged ? protocol::kReasonPackageChanged
                         : cause_ == Cause::StickChanged   ? protocol::kReasonStickChanged
                         : cause_ == Cause::OneStickFile   ? protocol::kReasonOneStickFile
                                                           : ReasonOf(result);
    child::ReportLine(protocol::FailedLine(reason));
    if (const std::string detail = Detail(result); !detail.empty()) child::ReportDetail(detail);
}

std::string ChildReport::Detail(int result) const {
    using lang::TerminalText;
    if (stickBusy_) return TerminalText(lang::TTX_STICK_BEING_WRITTEN, language_);
    if (cause_ == Cause::PackageChanged) return TerminalText(lang::TTX_PACKAGE_CHANGED, language_);
    if (cause_ == Cause::OneStickFile) return TerminalText(lang::TTX_ONE_STICK_FILE, language_);
    if (cause_ == Cause::StickChanged) return TerminalText(lang::TTX_STICK_CHANGED, language_);
    // With no cause recorded, the volume is looked at as it is now, after the failure. The order
    // matters: write protection is told before a folder without write permission, and both before
    // a lack of room.
    const std::optional<platform::VolumeStatus> volume = platform::QueryVolume(root_);
    if (volume && volume->readOnly) return TerminalText(lang::TTX_WRITE_PROTECTED, language_);
    if (volume && !volume->writable) return TerminalText(lang::TTX_FOLDER_NOT_WRITABLE, language_);
    // Without a known free size the system's text is the fallback. The size needed is that of the
    // whole run, not what was left to write.
    if (result == update::COPY_ERR_DISK_FULL && volume && volume->freeBytes) {
        return TerminalText(lang::TTX_NO_ROOM, language_,
                            {Megabytes(bytes_.Total()), Megabytes(*volume->freeBytes)});
    }
    if (!systemText_.empty()) return TerminalText(lang::TTX_SYSTEM_SAYS, language_, {systemText_});
    return {};
}

void ChildReport::RunStopped() {
    outcome_ = Outcome::Stopped;
    child::ReportLine(protocol::StoppedLine());
}

bool ChildReport::StopRequested() {
    return copyhost::Interrupted();
}
