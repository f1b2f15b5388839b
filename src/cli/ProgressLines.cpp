#include "cli/ProgressLines.h"

#include <cstdio>

#include "lang/TerminalTexts.h"
#include "platform/ShownText.h"

namespace cli {

namespace {

using platform::copyprotocol::EscapeControls;
using platform::copyprotocol::OneLineMessage;

constexpr std::size_t kBarWidth = 22;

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
std::string EndText(const TargetProgress& target, std::string_view completedText,
                    lang::LanguageId language) {
    switch (target.GetState()) {
        case TargetProgress::State::Completed:
            return std::string(completedText);
        case TargetProgress::State::Stopped:
            return lang::TerminalText(lang::TTX_COPY_STOPPED, language);
        default:
            if (target.FirstMessage()) return OneLineMessage(*target.FirstMessage());
            return lang::TerminalText(target.Reason() == platform::copyprotocol::kReasonNotStarted
                                          ? lang::TTX_PROCESS_NOT_STARTED
                                          : lang::TTX_PROCESS_NO_RESULT,
                                      language);
    }
}

std::string ShownName(const TargetProgress& target) {
    return EscapeControls(target.Name());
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

std::string FitLine(std::string_view text, std::size_t width) {
    std::string line;
    std::size_t characters = 0;
    for (const char c : text) {
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!continuation) {
            if (characters == width) break;
            ++characters;
        }
        line += c;
    }
    return line;
}

std::string LiveLine(const TargetProgress& target, std::string_view completedText,
                     lang::LanguageId language) {
    std::string line = ShownName(target) + "  ";
    if (target.GetState() != TargetProgress::State::Running)
        return line + EndText(target, completedText, language);
    const bool writing = target.GetPhase() == TargetProgress::Phase::Writing;
    const std::uint64_t done = writing ? target.Done() : target.Checked();
    line += lang::TerminalText(writing ? lang::TTX_WRITING : lang::TTX_VERIFYING, language) + " " +
            (target.File().empty() ? "..." : EscapeControls(target.File())) + "  " +
            ProgressBarText(done, target.Total(), kBarWidth) + " " + Percent(done, target.Total());
    const double rate = target.Rate();
    if (rate > 0) line += "  " + RateText(rate);
    if (const std::optional<double> left = target.SecondsLeft())
        line += "  " + lang::TerminalText(lang::TTX_TIME_LEFT, language, {DurationText(*left)});
    return line;
}

std::string FileLine(const TargetProgress& target) {
    return ShownName(target) + ": " + EscapeControls(target.File());
}

std::string ResultLine(const TargetProgress& target, std::string_view completedText,
                       std::string_view startFingerprint, lang::LanguageId language) {
    std::string line = ShownName(target) + ": " + EndText(target, completedText, language);
    if (target.GetState() == TargetProgress::State::Failed && !target.Detail().empty())
        line += "\n    " + OneLineMessage(target.Detail());
    if (target.GetState() == TargetProgress::State::Completed && !target.Fingerprint().empty()) {
        const bool other = !startFingerprint.empty() && target.Fingerprint() != startFingerprint;
        line += "\n    " + lang::TerminalText(
                               other ? lang::TTX_OTHER_PACKAGE_WRITTEN : lang::TTX_PACKAGE_WRITTEN,
                               language, {EscapeControls(target.Fingerprint().substr(0, 16))});
    }
    return line;
}

std::string PackageLine(std::string_view fingerprint, lang::LanguageId language) {
    return lang::TerminalText(lang::TTX_PACKAGE, language, {EscapeControls(fingerprint)});
}

std::string EjectLine(const TargetProgress& target, const platform::EjectOutcome& outcome,
                      std::string_view safeText, lang::LanguageId language) {
    return ShownName(target) + ": " +
           (outcome.removable ? std::string(safeText)
                              : lang::TerminalText(lang::TTX_NOT_EJECTED, language,
                                                   {OneLineMessage(outcome.problem)}));
}

}  // namespace cli
