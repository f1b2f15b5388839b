/*
 * Runs the check of a stick against its package and tells the result as lines and an exit status.
 * RunVerify calls the report object while it reads, which writes the progress and passes on a
 * request to stop; the verdict it returns then chooses the closing lines. Each way out finishes
 * with the end code.
 */
#include "VerifyChild.h"

#include "ByteLines.h"
#include "ChildOutput.h"
#include "platform/SystemValues.h"
#include "platform/copyhost/CopyHost.h"
#include "update/CopyProtocol.h"
#include "update/VerifyRun.h"

namespace protocol = update::copyprotocol;

namespace {

class VerifyLines final : public update::VerifyReport {
public:
    void VerifyStarted(std::uint64_t totalBytes) override { bytes_.SetTotal(totalBytes); }
    void FileStarted(const std::string& name) override {
        child::ReportLine(protocol::FileLine(name));
        bytes_.Report();
        // A stick pulled since the last file loses its letter: nothing else is read there.
        copyhost::CheckTargetDrive();
    }
    void BytesRead(std::size_t bytes) override {
        // Every block counts towards the total, but the drive check and the line wait until 100 ms
        // have passed since the last one.
        if (!bytes_.Add(bytes)) return;
        copyhost::CheckTargetDrive();
        bytes_.Report();
    }
    void FileSame(const std::string& name) override {
        // Brings the byte count up to date before the file is declared the same, even within the
        // 100 ms.
        bytes_.Report();
        child::ReportLine(protocol::VerifiedLine(name));
    }
    bool StopRequested() override { return copyhost::Interrupted(); }

private:
    ByteLines bytes_{protocol::CheckedLine};  // read back so far
};

const char* ReasonOf(const update::VerifyOutcome& outcome) {
    using update::StickVerdict;
    switch (outcome.verdict) {
        case StickVerdict::PackageUnread:
            // The package side failed: the manifest itself, or a packaged file once the manifest
            // was read.
            return outcome.manifest != update::ManifestLoad::Read ? protocol::kReasonManifest
                                                                  : protocol::kReasonPackageFile;
        case StickVerdict::Unreachable:
            return protocol::kReasonNotAccessible;
        case StickVerdict::Busy:
            return protocol::kReasonStickBusy;
        case StickVerdict::NoManifest:
            return protocol::kReasonNoManifest;
        case StickVerdict::OtherPackage:
            return protocol::kReasonOtherPackage;
        case StickVerdict::FileMissing:
            return protocol::kReasonFileMissing;
        case StickVerdict::FileShort:
            return protocol::kReasonFileShort;
        case StickVerdict::FileDifferent:
            return protocol::kReasonFileDifferent;
        // Holds and Stopped do not reach this function, as VerifyStick answers them itself; a
        // verdict not listed above is told as an unreadable file.
        default:
            return protocol::kReasonFileUnreadable;
    }
}

}  // namespace

int VerifyStick(const std::string& packageDir, const std::string& root, lang::LanguageId language) {
    VerifyLines report;
    const update::VerifyOutcome outcome = update::RunVerify(packageDir, root, report);
    const std::string text = update::DescribeVerifyOutcome(outcome, language);
    switch (outcome.verdict) {
        case update::StickVerdict::Holds:
            child::ReportLine(protocol::FingerprintLine(outcome.fingerprint));
            child::ShowMessage(text, "", MB_OK | MB_ICONINFORMATION);
            child::ReportEnd(IDOK);
            return 0;
        case update::StickVerdict::Stopped:
            child::ReportLine(protocol::StoppedLine());
            child::ReportEnd(0);
            // The shell's status for a program ended by Ctrl+C, 128 + 2 for SIGINT.
            return 130;
        default:
            child::ShowMessage(text, "Error", MB_OK | MB_ICONWARNING);
            child::ReportLine(protocol::FailedLine(ReasonOf(outcome)));
            child::ReportEnd(0);
            return 1;
    }
}
