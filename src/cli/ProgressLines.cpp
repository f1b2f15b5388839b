#include "cli/ProgressLines.h"

#include <cstdio>

namespace cli {

namespace {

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

std::string FailureText(const TargetProgress& target) {
    return target.FirstMessage() ? FitLine(*target.FirstMessage(), std::string::npos)
                                 : "the copy process ended without a result";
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
    bool blank = false;
    for (const char c : text) {
        if (c == '\n' || c == '\r') {
            blank = true;
            continue;
        }
        if (blank && !line.empty()) {
            if (characters == width) break;
            line += ' ';
            ++characters;
        }
        blank = false;
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!continuation) {
            if (characters == width) break;
            ++characters;
        }
        line += c;
    }
    return line;
}

std::string LiveLine(const TargetProgress& target, std::string_view completedText) {
    std::string line = target.Name() + "  ";
    if (target.GetState() == TargetProgress::State::Completed)
        return line + std::string(completedText);
    if (target.GetState() == TargetProgress::State::Failed) return line + FailureText(target);
    line += (target.File().empty() ? "..." : target.File()) + "  " +
            ProgressBarText(target.Done(), target.Total(), kBarWidth) + " " +
            Percent(target.Done(), target.Total());
    const double rate = target.Rate();
    if (rate > 0) {
        line += "  " + RateText(rate) + "  " +
                DurationText(
                    static_cast<double>(target.Total() - std::min(target.Done(), target.Total())) /
                    rate) +
                " left";
    }
    return line;
}

std::string FileLine(const TargetProgress& target) {
    return target.Name() + ": " + target.File();
}

std::string ResultLine(const TargetProgress& target, std::string_view completedText) {
    if (target.GetState() == TargetProgress::State::Completed)
        return target.Name() + ": " + std::string(completedText);
    return target.Name() + ": " + FailureText(target);
}

}  // namespace cli
