#include "cli/ProgressLines.h"

#include <algorithm>
#include <cstdio>

#include "cli/GlanceTexts.h"
#include "platform/ShownText.h"

namespace cli {

namespace {

using platform::copyprotocol::EscapeControls;
using platform::copyprotocol::OneLineMessage;

constexpr std::size_t kBarWidth = 22;
constexpr std::size_t kShortBarWidth = 12;
// The columns a stick's name keeps before the line gives up anything else, and at the least.
constexpr std::size_t kNameColumns = 16;
constexpr std::size_t kLeastNameColumns = 5;

std::string Format(const char* format, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string Percent(std::uint64_t done, std::uint64_t total) {
    const std::uint64_t percent = total > 0 ? done * 100 / total : 0;
    return std::to_string(percent) + "%";
}

// What a target that ended shows: the completed text, the stop, or the message it failed with.
std::string EndText(const TargetProgress& target, std::string_view completedText) {
    switch (target.GetState()) {
        case TargetProgress::State::Completed:
            return std::string(completedText);
        case TargetProgress::State::Stopped:
            return kStoppedText;
        default:
            if (target.FirstMessage()) return OneLineMessage(*target.FirstMessage());
            return target.Reason() == platform::copyprotocol::kReasonNotStarted
                       ? "the copy process could not be started"
                       : "the copy process ended without a result";
    }
}

std::string ShownName(const TargetProgress& target) {
    return EscapeControls(target.Name());
}

// What the line's end takes of the width with the name and the gap before it, the name shortened
// to no more than kNameColumns.
std::size_t WithNameShare(const std::string& name, const std::string& rest) {
    return std::min(ColumnsOf(name), kNameColumns) + 2 + ColumnsOf(rest);
}

// The line's end for a running target, as much of it as leaves the name its share.
std::string RunningText(const TargetProgress& target, const std::string& name, std::size_t width) {
    struct Layout {
        bool file;
        std::size_t bar;
        bool rate;
    };
    static constexpr Layout kLayouts[] = {{true, kBarWidth, true},
                                          {true, kBarWidth, false},
                                          {true, kShortBarWidth, false},
                                          {false, kShortBarWidth, false},
                                          {false, 0, false}};
    const bool writing = target.GetPhase() == TargetProgress::Phase::Writing;
    const std::uint64_t done = writing ? target.Done() : target.Checked();
    const std::string file = target.File().empty() ? "..." : EscapeControls(target.File());
    const double rate = target.Rate();
    const std::optional<double> left = target.SecondsLeft();
    std::string text;
    for (const Layout& layout : kLayouts) {
        text = writing ? "writing" : "verifying";
        if (layout.file) text += " " + file;
        text += "  ";
        if (layout.bar > 0) text += ProgressBarText(done, target.Total(), layout.bar) + " ";
        text += Percent(done, target.Total());
        if (layout.rate && rate > 0) text += "  " + RateText(rate);
        if (left) text += "  " + DurationText(*left) + " left";
        if (WithNameShare(name, text) <= width) break;
    }
    return text;
}

std::string EndedText(const TargetProgress& target, EjectState eject, const std::string& name,
                      std::size_t width) {
    switch (target.GetState()) {
        case TargetProgress::State::Completed:
            switch (eject) {
                case EjectState::Nothing:
                    return glance::kDone;
                case EjectState::Ejecting:
                    return std::string(glance::kDone) + ", " + glance::kEjecting;
                case EjectState::Ejected:
                    return std::string(glance::kDone) + ", " + glance::kSafeToPull;
                default:
                    return std::string(glance::kDone) + ", " + glance::kNotEjected;
            }
        case TargetProgress::State::Stopped:
            return glance::kStopped;
        default: {
            const std::string failed = glance::kFailed;
            const std::size_t taken = WithNameShare(name, failed + ": ");
            const std::string words =
                FirstWords(EndText(target, {}), width > taken ? width - taken : 0);
            return words.empty() ? failed : failed + ": " + words;
        }
    }
}

}  // namespace

std::string ProgressBarText(std::uint64_t done, std::uint64_t total, std::size_t width) {
    const std::size_t inner = width > 2 ? width - 2 : 0;
    const std::size_t filled =
        total > 0 ? static_cast<std::size_t>(std::min(done, total) * inner / total) : 0;
    std::string bar(width >= 2 ? width : 2, '-');
    bar.front() = '[';
    bar.back() = ']';
    bar.replace(1, filled, filled, '#');
    return bar;
}

std::string RateText(double bytesPerSecond) {
    return Format("%.1f MB/s", bytesPerSecond / 1e6);
}

std::string DurationText(double seconds) {
    const long total = seconds > 0 ? static_cast<long>(seconds + 0.5) : 0;
    char buffer[32];
    if (total >= 3600) {
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                      total % 60);
    } else {
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld", total / 60, total % 60);
    }
    return buffer;
}

LiveRow LiveLine(const TargetProgress& target, EjectState eject, std::size_t width) {
    const std::string name = ShownName(target);
    const TargetProgress::State state = target.GetState();
    const std::string text = state == TargetProgress::State::Running
                                 ? RunningText(target, name, width)
                                 : EndedText(target, eject, name, width);
    const std::size_t taken = ColumnsOf(text) + 2;
    const std::size_t room = width > taken ? width - taken : 0;
    return {ShortenMiddle(name, std::max(room, kLeastNameColumns)) + "  " + text,
            state == TargetProgress::State::Completed ? LiveRow::Tone::Good
            : state == TargetProgress::State::Failed  ? LiveRow::Tone::Bad
                                                      : LiveRow::Tone::Plain};
}

std::string FileLine(const TargetProgress& target) {
    return ShownName(target) + ": " + EscapeControls(target.File());
}

std::string ResultLine(const TargetProgress& target, std::string_view completedText,
                       std::string_view startFingerprint) {
    std::string line = ShownName(target) + ": " + EndText(target, completedText);
    if (target.GetState() == TargetProgress::State::Failed && !target.Detail().empty())
        line += "\n    " + OneLineMessage(target.Detail());
    if (target.GetState() == TargetProgress::State::Completed && !target.Fingerprint().empty()) {
        line += "\n    package " + EscapeControls(target.Fingerprint().substr(0, 16));
        if (!startFingerprint.empty() && target.Fingerprint() != startFingerprint)
            line += ", not the package named at the start: the package changed meanwhile";
    }
    return line;
}

std::string PackageLine(std::string_view fingerprint) {
    return "Package " + EscapeControls(fingerprint);
}

std::string EjectLine(const TargetProgress& target, const platform::EjectOutcome& outcome,
                      std::string_view safeText) {
    return ShownName(target) + ": " +
           (outcome.removable ? std::string(safeText)
                              : "not ejected: " + OneLineMessage(outcome.problem));
}

}  // namespace cli
