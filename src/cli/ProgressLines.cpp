/*
 * Turns a target's progress into terminal text: the live line, redrawn as the copy runs, and the
 * plain lines for files, results, the package and ejects. LiveLine first builds the line's end,
 * through RunningText or EndedText, and then gives the name the columns that remain. Both builders
 * count on the name shrinking to kNameColumns, through WithNameShare, before they give up words of
 * their own. Names and messages from outside are escaped or brought to one line before they are
 * measured, so that widths match what is printed.
 */
#include "cli/ProgressLines.h"

#include <algorithm>
#include <cstdio>

#include "cli/EjectProblem.h"
#include "cli/ShownText.h"
#include "lang/TerminalTexts.h"

namespace cli {

namespace {

// Bar widths include the two brackets, so 22 leaves 20 cells to fill and 12 leaves 10.
constexpr std::size_t kBarWidth = 22;
constexpr std::size_t kShortBarWidth = 12;
// The columns a stick's name keeps before the line gives up anything else, and at the least.
constexpr std::size_t kNameColumns = 16;
constexpr std::size_t kLeastNameColumns = 5;

// The format must take exactly one double. A result longer than 31 characters is cut, not written
// past the buffer.
std::string Format(const char* format, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string Percent(std::uint64_t done, std::uint64_t total) {
    // Division rounds down, so 999 of 1000 bytes is 99% and 100% waits for the last byte. A total
    // of zero, not yet known or empty, gives 0% instead of a division by zero.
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
            // A failure without a message of its own is explained by its reason: either the
            // process never started, or it ended without a result.
            if (target.FirstMessage()) return OneLineMessage(*target.FirstMessage());
            return lang::TerminalText(target.Reason() == update::copyprotocol::kReasonNotStarted
                                          ? lang::TTX_PROCESS_NOT_STARTED
                                          : lang::TTX_PROCESS_NO_RESULT,
                                      language);
    }
}

std::string ShownName(const TargetProgress& target) {
    return EscapeControls(target.Name());
}

// What the line's end takes of the width with the name and the gap before it, the name shortened
// to no more than kNameColumns.
std::size_t WithNameShare(const std::string& name, const std::string& rest) {
    // A name of 30 columns counts as 16, so with the gap of 2 a width of 80 leaves 62 for the
    // rest; a name of 10 leaves 68.
    return std::min(ColumnsOf(name), kNameColumns) + 2 + ColumnsOf(rest);
}

// The line's end for a running target, as much of it as leaves the name its share.
std::string RunningText(const TargetProgress& target, const std::string& name, std::size_t width,
                        lang::LanguageId language) {
    struct Layout {
        bool file;
        std::size_t bar;
        bool rate;
    };
    // Ordered from fullest to barest, each entry giving up one thing more: the speed, bar length,
    // the file, then the bar. The loop takes the first that fits, so a new layout belongs where
    // its length falls.
    static constexpr Layout kLayouts[] = {{true, kBarWidth, true},
                                          {true, kBarWidth, false},
                                          {true, kShortBarWidth, false},
                                          {false, kShortBarWidth, false},
                                          {false, 0, false}};
    const bool writing = target.GetPhase() == TargetProgress::Phase::Writing;
    // The bytes have to match the phase: those written while writing, those read back while
    // verifying.
    const std::uint64_t done = writing ? target.Done() : target.Checked();
    const std::string file = target.File().empty() ? "..." : EscapeControls(target.File());
    const double rate = target.Rate();
    const std::optional<double> left = target.SecondsLeft();
    std::string text;
    for (const Layout& layout : kLayouts) {
        text = lang::TerminalText(writing ? lang::TTX_WRITING : lang::TTX_VERIFYING, language);
        if (layout.file) text += " " + file;
        text += "  ";
        if (layout.bar > 0) text += ProgressBarText(done, target.Total(), layout.bar) + " ";
        text += Percent(done, target.Total());
        // A rate of 0 means there is no measure yet, so nothing is shown for it.
        if (layout.rate && rate > 0) text += "  " + RateText(rate);
        // Not part of the layouts: the time left stays in all of them whenever it is known.
        if (left)
            text += "  " + lang::TerminalText(lang::TTX_TIME_LEFT, language, {DurationText(*left)});
        // If no layout fits, the loop runs out and the barest text is returned all the same.
        if (WithNameShare(name, text) <= width) break;
    }
    return text;
}

// Expects a target that is no longer running, as LiveLine ensures; a running one would be shown as
// failed.
std::string EndedText(const TargetProgress& target, EjectState eject, const std::string& name,
                      std::size_t width, lang::LanguageId language) {
    const auto text = [language](lang::TerminalTextId id) {
        return lang::TerminalText(id, language);
    };
    switch (target.GetState()) {
        case TargetProgress::State::Completed:
            switch (eject) {
                case EjectState::Nothing:
                    return text(lang::TTX_DONE);
                case EjectState::Ejecting:
                    return text(lang::TTX_DONE) + ", " + text(lang::TTX_EJECTING);
                case EjectState::Ejected:
                    return text(lang::TTX_DONE) + ", " + text(lang::TTX_SAFE_TO_PULL);
                // NotAsked and NotEjected read alike here; a refusal's reason is given by
                // EjectLine.
                default:
                    return text(lang::TTX_DONE) + ", " + text(lang::TTX_NOT_EJECTED_STATE);
            }
        case TargetProgress::State::Stopped:
            return text(lang::TTX_STOPPED);
        default: {
            const std::string failed = text(lang::TTX_FAILED);
            // The colon and blank are counted in: with a name of 10 and "failed: " of 8, 10 + 2 +
            // 8 = 20 are taken, and a width of 60 leaves 40 for the message. With no room the
            // budget is 0 rather than a wrapped subtraction.
            const std::size_t taken = WithNameShare(name, failed + ": ");
            const std::string words =
                FirstWords(EndText(target, {}, language), width > taken ? width - taken : 0);
            return words.empty() ? failed : failed + ": " + words;
        }
    }
}

}  // namespace

std::string ProgressBarText(std::uint64_t done, std::uint64_t total, std::size_t width) {
    const std::size_t inner = width > 2 ? width - 2 : 0;
    // Capping done at total keeps the fill inside the brackets. At width 12, a third done gives 1
    // * 10 / 3 = 3 marks.
    const std::size_t filled =
        total > 0 ? static_cast<std::size_t>(std::min(done, total) * inner / total) : 0;
    // Never shorter than the two brackets, so front() and back() are separate characters even for
    // width 0.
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
    // Rounded once before it is split, so 59.6 seconds become 60 and read "1:00", not "0:60".
    // Negative values and NaN fail the comparison and read "0:00".
    const long total = seconds > 0 ? static_cast<long>(seconds + 0.5) : 0;
    char buffer[32];
    // 3723 seconds give 3723 / 3600 = 1, 62 % 60 = 2 and 3, so "1:02:03"; below an hour the
    // minutes are not padded.
    if (total >= 3600) {
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                      total % 60);
    } else {
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld", total / 60, total % 60);
    }
    return buffer;
}

LiveRow LiveLine(const TargetProgress& target, EjectState eject, std::size_t width,
                 lang::LanguageId language) {
    const std::string name = ShownName(target);
    const TargetProgress::State state = target.GetState();
    const std::string text = state == TargetProgress::State::Running
                                 ? RunningText(target, name, width, language)
                                 : EndedText(target, eject, name, width, language);
    const std::size_t taken = ColumnsOf(text) + 2;
    const std::size_t room = width > taken ? width - taken : 0;
    // The name is allowed at least kLeastNameColumns even when less room is left, so the sticks
    // can still be told apart; the line may then be longer than `width`.
    return {ShortenMiddle(name, std::max(room, kLeastNameColumns)) + "  " + text,
            state == TargetProgress::State::Completed ? LiveRow::Tone::Good
            : state == TargetProgress::State::Failed  ? LiveRow::Tone::Bad
                                                      : LiveRow::Tone::Plain};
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
        // Whole fingerprints are compared although only 16 digits are shown. An empty one at the
        // start means there is nothing to compare with, so no warning is given.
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
    // The conversion to std::string gives both branches of the choice one type.
    return ShownName(target) + ": " +
           (outcome.removable ? std::string(safeText)
                              : lang::TerminalText(lang::TTX_NOT_EJECTED, language,
                                                   {EjectProblemText(outcome, language)}));
}

}  // namespace cli
