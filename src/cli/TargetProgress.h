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
    enum class State { Running, Completed, Failed };

    TargetProgress(std::string name, Clock::time_point start) : name_(std::move(name)) {
        samples_.push_back({start, 0});
    }

    void Apply(const platform::copyprotocol::Event& event, Clock::time_point now);
    // The process ended; a run that reported no end is a failure.
    void Finish();

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    State GetState() const { return state_; }
    std::uint64_t Done() const { return done_; }
    std::uint64_t Total() const { return total_; }
    // The first message the run showed: on a failure, what it failed with.
    const std::optional<std::string>& FirstMessage() const { return firstMessage_; }
    // Whether the run failed because another run was writing the stick.
    bool StickBusy() const { return stickBusy_; }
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
    std::uint64_t done_ = 0;
    std::uint64_t total_ = 0;
    std::optional<std::string> firstMessage_;
    bool stickBusy_ = false;
    std::deque<Sample> samples_;
};

}  // namespace cli
