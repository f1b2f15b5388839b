#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "cli/RateMeter.h"
#include "update/CopyProtocol.h"

namespace cli {

using Clock = std::chrono::steady_clock;

// One drive being written, as its copy process reports it.
class TargetProgress {
public:
    enum class State { Running, Completed, Failed, Stopped };
    // What a running copy is doing: writing a file, or reading one back from the stick.
    enum class Phase { Writing, Verifying };

    // `total`: the package's bytes as known before the copy tells them; `phase`: the first one
    // (a verify only reads back).
    explicit TargetProgress(std::string name, std::uint64_t total = 0, Phase phase = Phase::Writing)
        : name_(std::move(name)), writes_(phase == Phase::Writing), phase_(phase), total_(total) {}

    void Apply(const update::copyprotocol::Event& event, Clock::time_point now);
    // The process ended; a run that reported no end stopped when it was asked to stop (and was
    // ended by force), else failed.
    void Finish(bool stopAsked);

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    State GetState() const { return state_; }
    Phase GetPhase() const { return phase_; }
    // Bytes of the package on the stick (written through to its device), of Total().
    std::uint64_t Done() const { return done_; }
    // Bytes of the package read back from the stick, of Total().
    std::uint64_t Checked() const { return checked_; }
    std::uint64_t Total() const { return total_; }
    // How many files were read back as written.
    std::size_t FilesVerified() const { return verified_; }
    // The first message the run showed: on a failure, what it failed with.
    const std::optional<std::string>& FirstMessage() const { return firstMessage_; }
    // Why it failed, one of the protocol's reason words; empty when it told none.
    const std::string& Reason() const { return reason_; }
    // What the copy knows more of its failure, in a sentence; empty when nothing.
    const std::string& Detail() const { return detail_; }
    // The package as the completed run read it; empty before it completed.
    const std::string& Fingerprint() const { return fingerprint_; }
    // The stick's bytes per second in the current phase over its last few seconds; 0 before
    // there is a measure.
    double Rate() const;
    // Seconds until the package is written (by a copy) and read back, at the paces measured;
    // nullopt before any is.
    std::optional<double> SecondsLeft() const;

private:
    void EnterPhase(Phase phase);

    std::string name_;
    std::string file_;
    State state_ = State::Running;
    bool ended_ = false;
    bool stopped_ = false;
    std::string reason_;
    std::string detail_;
    std::string fingerprint_;
    bool writes_;  // a copy, which writes before it reads back; a verify only reads
    Phase phase_;
    std::uint64_t done_ = 0;
    std::uint64_t checked_ = 0;
    std::uint64_t total_;
    std::size_t verified_ = 0;
    std::optional<std::string> firstMessage_;
    RateMeter writing_;
    RateMeter reading_;
};

}  // namespace cli
