#pragma once

#include <cstdint>
#include <string>

#include "ByteLines.h"
#include "lang/LanguageTable.h"
#include "update/CopyProtocol.h"
#include "update/CopyReport.h"

// The copy run of quintrel-copy as the parent program hears of it: protocol lines with the bytes
// on the stick and those read back from it (at most every 100 ms, and at each file's start and
// end of writing), the read-back, the
// run's messages, the package's fingerprint and how the run ended. A stop is asked for by Ctrl+C,
// SIGINT or SIGTERM, or on Windows by the parent's stop event; a stick pulled meanwhile loses its
// drive letter before the next file.
class ChildReport final : public update::CopyReport {
public:
    enum class Outcome { None, Completed, Failed, Stopped };

    // `root`: the drive root the run writes to, looked at when a failure is told; `language`: that
    // of the sentence told below a failure.
    ChildReport(std::string root, lang::LanguageId language)
        : root_(std::move(root)), language_(language) {}

    void RunStarted(int count, std::uint64_t totalBytes) override;
    void StickHeld(const platform::HeldDevice& device) override;
    void FileStarted(int index, const std::string& name, std::uint64_t size) override;
    void BytesWritten(std::size_t) override {}
    void BytesOnStick(std::uint64_t bytes) override;
    void FileFailed(const std::string& systemText) override { systemText_ = systemText; }
    void ReadBackStarted(const std::string& name) override;
    void BytesReadBack(std::size_t bytes) override;
    void ReadBackDone(const std::string& name, bool same) override;
    void RunCompleted(const std::string& fingerprint) override;
    void StickBusy() override { stickBusy_ = true; }
    void CheckFailed(int, int, const std::string&) override {}
    void PackageChanged(const std::string&) override { cause_ = Cause::PackageChanged; }
    void StickChanged(const std::string&, bool oneFile) override {
        cause_ = oneFile ? Cause::OneStickFile : Cause::StickChanged;
    }
    void RunFailed(int result, const std::string& name) override;
    void RunStopped() override;
    int ShowMessage(const std::string& text, const std::string& caption, unsigned type) override;
    bool StopRequested() override;

    Outcome GetOutcome() const { return outcome_; }

private:
    // What made a file fail, beyond its COPY_ code.
    enum class Cause { None, PackageChanged, StickChanged, OneStickFile };

    // One sentence the message of a failure does not say: a stick that another run holds, that is
    // write-protected or whose folder this user may not write, a package or stick file that
    // changed under the run, the room on a full one, the system's word on a failed write; empty
    // when there is nothing more.
    std::string Detail(int result) const;

    std::string root_;
    lang::LanguageId language_;
    std::string systemText_;
    bool stickBusy_ = false;
    Cause cause_ = Cause::None;
    ByteLines bytes_{update::copyprotocol::BytesLine};      // on the stick so far
    ByteLines checked_{update::copyprotocol::CheckedLine};  // read back so far
    Outcome outcome_ = Outcome::None;
};
