#include "cli/TargetProgress.h"

#include "platform/SystemValues.h"

namespace cli {

namespace {
// The speed is measured over this much of the latest progress, and told once it spans at least
// the shorter time: over the first instants of a run it would be a guess, and so the time left.
constexpr auto kRateWindow = std::chrono::seconds(3);
constexpr auto kShortestRateSpan = std::chrono::seconds(1);
}  // namespace

void TargetProgress::Apply(const platform::copyprotocol::Event& event, Clock::time_point now) {
    using Kind = platform::copyprotocol::Event::Kind;
    switch (event.kind) {
        case Kind::File:
            file_ = event.text;
            break;
        case Kind::Bytes:
            done_ = event.done;
            total_ = event.total;
            samples_.push_back({now, done_});
            while (samples_.size() > 2 && now - samples_[1].time >= kRateWindow)
                samples_.pop_front();
            break;
        case Kind::Verified:
            ++verified_;
            break;
        case Kind::Held:  // the runner's, for the eject
        case Kind::Verify:
            break;
        case Kind::Message:
            if (!firstMessage_) firstMessage_ = event.text;
            break;
        case Kind::Failed:
            reason_ = event.text;
            break;
        case Kind::Detail:
            detail_ = event.text;
            break;
        case Kind::Stopped:
            stopped_ = true;
            break;
        case Kind::Fingerprint:
            fingerprint_ = event.text;
            break;
        case Kind::End:
            ended_ = true;
            state_ = event.code == IDOK ? State::Completed
                     : stopped_         ? State::Stopped
                                        : State::Failed;
            break;
    }
}

void TargetProgress::Finish(bool stopAsked) {
    if (!ended_) state_ = stopAsked ? State::Stopped : State::Failed;
}

double TargetProgress::Rate() const {
    const Sample& first = samples_.front();
    const Sample& last = samples_.back();
    if (last.time - first.time < kShortestRateSpan) return 0.0;
    const double seconds = std::chrono::duration<double>(last.time - first.time).count();
    return static_cast<double>(last.done - first.done) / seconds;
}

}  // namespace cli
