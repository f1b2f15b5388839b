#include "cli/RateMeter.h"

namespace cli {

namespace {
// The speed is measured over this much of the latest progress, and told once it spans at least
// the shorter time: over the first instants of a phase it would be a guess, and so the time left.
constexpr auto kRateWindow = std::chrono::seconds(3);
constexpr auto kShortestRateSpan = std::chrono::seconds(1);
}  // namespace

void RateMeter::Add(Clock::time_point now, std::uint64_t done) {
    if (running_) active_ += now - last_;
    last_ = now;
    running_ = true;
    samples_.push_back({active_, done});
    while (samples_.size() > 2 && active_ - samples_[1].active >= kRateWindow) samples_.pop_front();
}

double RateMeter::Rate() const {
    if (samples_.empty()) return 0.0;
    const Sample& first = samples_.front();
    const Sample& last = samples_.back();
    if (last.active - first.active < kShortestRateSpan || last.done < first.done) return 0.0;
    const double seconds = std::chrono::duration<double>(last.active - first.active).count();
    return static_cast<double>(last.done - first.done) / seconds;
}

}  // namespace cli
