#pragma once

#include <chrono>
#include <cstdint>
#include <deque>

namespace cli {

// The pace of one phase of a copy (writing, or reading back) in bytes per second over its last
// few seconds. A copy moves between its phases file by file: the time spent in the other phase is
// left out, so that each is measured by its own bytes and its own time.
class RateMeter {
public:
    using Clock = std::chrono::steady_clock;

    // `done` bytes of the phase are done by `now`; the time since the previous count is the
    // phase's unless it was paused since.
    void Add(Clock::time_point now, std::uint64_t done);
    // The phase is left: the time until its next count is not its own.
    void Pause() { running_ = false; }
    // Bytes per second over the last few seconds of the phase; 0 before there is a measure.
    double Rate() const;

private:
    struct Sample {
        Clock::duration active;  // the phase's own time up to this count
        std::uint64_t done;
    };
    std::deque<Sample> samples_;
    Clock::duration active_{};
    Clock::time_point last_{};
    bool running_ = false;
};

}  // namespace cli
