/*
 * Folds the events of one copy or verify run into the state, byte counts and texts that a display
 * reads. Apply takes each event as it comes, and Finish must follow once the process has ended, to
 * settle a run that reported no end. Writing and reading back are timed by separate meters, and
 * EnterPhase pauses the one not in use. SecondsLeft combines both meters with the bytes left in
 * each phase.
 */
#include "cli/TargetProgress.h"

#include <algorithm>

#include "platform/SystemValues.h"

namespace cli {

// Events carry running totals, so done_ and checked_ are set, not added to. `now` comes from the
// caller and goes to the meter together with the count it belongs to.
void TargetProgress::Apply(const update::copyprotocol::Event& event, Clock::time_point now) {
    using Kind = update::copyprotocol::Event::Kind;
    switch (event.kind) {
        case Kind::File:
            file_ = event.text;
            // A verify names each file it reads back; only a copy writes it first.
            EnterPhase(writes_ ? Phase::Writing : Phase::Verifying);
            break;
        case Kind::Bytes:
            done_ = event.done;
            // The copy's own total replaces the estimate given to the constructor.
            total_ = event.total;
            writing_.Add(now, done_);
            break;
        case Kind::Verify:
            EnterPhase(Phase::Verifying);
            break;
        case Kind::Checked:
            // Entering the phase here too keeps it right even when no Verify event came before;
            // entering a phase already current only pauses the other meter again.
            EnterPhase(Phase::Verifying);
            checked_ = event.done;
            total_ = event.total;
            reading_.Add(now, checked_);
            break;
        case Kind::Verified:
            ++verified_;
            break;
        case Kind::Held:  // the runner's, for the eject
            break;
        case Kind::Message:
            // Only the first message is kept; the reason and the detail below take the latest one
            // instead.
            if (!firstMessage_) firstMessage_ = event.text;
            break;
        case Kind::Failed:
            reason_ = event.text;
            break;
        case Kind::Detail:
            detail_ = event.text;
            break;
        case Kind::Stopped:
            // Only remembers the stop; the state stays Running until End or Finish decides it.
            stopped_ = true;
            break;
        case Kind::Fingerprint:
            fingerprint_ = event.text;
            break;
        case Kind::End:
            ended_ = true;
            // A successful code wins over a stop reported before it: a run that was asked to stop
            // but still completed counts as Completed. With another code, stopped_ tells Stopped
            // from Failed, so the Stopped event must come before End.
            state_ = event.code == IDOK ? State::Completed
                     : stopped_         ? State::Stopped
                                        : State::Failed;
            break;
    }
}

// Does nothing to a run whose End event was applied, since that event knew the outcome. Without
// one, a run still Running becomes Stopped or Failed by `stopAsked` alone, whatever reason_ or
// stopped_ hold.
void TargetProgress::Finish(bool stopAsked) {
    if (!ended_) state_ = stopAsked ? State::Stopped : State::Failed;
}

// Pauses the meter of the phase not entered, because a run goes back and forth between writing a
// file and reading one back. The entered meter needs no call here; its next Add feeds it.
void TargetProgress::EnterPhase(Phase phase) {
    phase_ = phase;
    (phase == Phase::Writing ? reading_ : writing_).Pause();
}

// Follows the current phase, so the figure changes meter as the run turns from writing to reading
// back.
double TargetProgress::Rate() const {
    return (phase_ == Phase::Writing ? writing_ : reading_).Rate();
}

// Adds the time left for writing to the time left for reading back. With a total of 100 bytes, 60
// written at 10 a second and 20 read back at 20 a second, that is 40 / 10 + 80 / 20 = 8 seconds. A
// verify has nothing to write, so only the second part counts.
std::optional<double> TargetProgress::SecondsLeft() const {
    const double writeRate = writing_.Rate();
    const double readRate = reading_.Rate();
    // A phase not measured yet is taken to go at the other's pace: the read-back of the first
    // file starts only once it is written.
    const double writePace = writeRate > 0 ? writeRate : readRate;
    const double readPace = readRate > 0 ? readRate : writeRate;
    // One test covers both divisions: each pace falls back on the other's rate, so if either rate
    // is positive both paces are, and if neither is both are 0.
    if (writePace <= 0) return std::nullopt;
    // The min keeps the unsigned subtraction from wrapping when the count exceeds the total, as it
    // may while the total is still 0 or an estimate; nothing is then left to write.
    const std::uint64_t toWrite = writes_ ? total_ - std::min(done_, total_) : 0;
    const std::uint64_t toRead = total_ - std::min(checked_, total_);
    return static_cast<double>(toWrite) / writePace + static_cast<double>(toRead) / readPace;
}

}  // namespace cli
