#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "platform/CopyProtocol.h"

namespace cli {

using Clock = std::chrono::steady_clock;

// One drive being written, as its copy process reports it.
class TargetProgress {
public:
    enum class State { Running, Completed, Failed, Stopped };

    TargetProgress(std::string name, Clock::time_point start) : name_(std::move(name)) {
        samples_.push_back({start, 0});
    }

    void Apply(const platform::copyprotocol::Event& event, Clock::time_point now);
    // The process ended; a run that reported no end stopped when it was asked to stop (and was
    // ended by force), else failed.
    void Finish(bool stopAsked);

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    State GetState() const { return state_; }
    std::uint64_t Done() const { return done_; }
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
    // Bytes per second over the last few seconds; 0 before there is a measure.
    double Rate() const;

private:
    struct Sample {
        Clock::time_point time;
        std::uint64_t done;
    };

    std::string name_;
    std::string file_;
    State state_ = State::Running;
    bool ended_ = false;
    bool stopped_ = false;
    std::string reason_;
    std::string detail_;
    std::string fingerprint_;
    std::uint64_t done_ = 0;
    std::uint64_t total_ = 0;
    std::size_t verified_ = 0;
    std::optional<std::string> firstMessage_;
    std::deque<Sample> samples_;
};

}  // namespace cli
