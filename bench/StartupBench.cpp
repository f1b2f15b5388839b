// Times a GTK program from its start to its first drawn window (the first Expose of a top-level
// window) on the X display in DISPLAY, with its peak memory, against baseline programs measured the
// same way: a plain GTK 3 program that shows the same window, built directly with GTK calls, once
// whole (the icon, and the drive list from GIO's volume monitor: the baseline of the goals) and
// once with its controls alone; and one that shows an empty window. The programs take turns, 101
// runs each (QUINTREL_BENCH_ROUNDS to change it) after one unmeasured start: a start of a few
// hundredths of a second moves by a tenth or more of itself from run to run, and the median is to
// tell 3 % apart. Medians count, with the spread beside them.
// Usage: startup_bench <empty window> <same window> <program> <the icon's PNG files...>

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "BenchRounds.h"

namespace {

struct Startup {
    double seconds;
    long peakKiB;
};

using Clock = std::chrono::steady_clock;

// The next X event, or false after `timeout`.
bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd watch{ConnectionNumber(display), POLLIN, 0};
        ::poll(&watch, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

// One start of `command`; nullopt when its first Expose went by before this program asked for it
// (the window mapped, and no Expose within a second after), which a loaded machine can cause.
std::optional<Startup> Measure(Display* display, const std::vector<char*>& command) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execv(command[0], command.data());
        ::_exit(127);
    }
    double seconds = -1;
    XEvent event;
    auto deadline = start + std::chrono::seconds(30);
    while (seconds < 0 && NextEvent(display, event, deadline)) {
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            XSelectInput(display, event.xcreatewindow.window, ExposureMask);
        } else if (event.type == MapNotify && !event.xmap.override_redirect) {
            deadline = std::min(deadline, Clock::now() + std::chrono::seconds(1));
        } else if (event.type == Expose) {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    // Let it settle, then end it; its peak memory is what start-up took.
    ::usleep(300'000);
    ::kill(child, SIGTERM);
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    if (seconds < 0) return std::nullopt;
    return Startup{seconds, usage.ru_maxrss};
}

// A measured start, tried again when the window's Expose was missed.
Startup MeasureAgainIfMissed(Display* display, const std::vector<char*>& command) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (const auto startup = Measure(display, command)) return *startup;
    }
    std::fprintf(stderr, "%s showed no window\n", command[0]);
    std::exit(1);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A program's starts: median time and peak memory, and the spread of each.
struct Starts {
    std::vector<double> seconds;
    std::vector<double> peakKiB;
};

std::string MedianAndSpread(const std::vector<double>& values, const char* format) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    char text[80];
    const std::string pattern = std::string(format) + " (" + format + " to " + format + ")";
    std::snprintf(text, sizeof text, pattern.c_str(), Median(values), *low, *high);
    return text;
}

void PrintRow(const char* name, const Starts& starts, const Starts& base) {
    std::printf("%-26s %-24s %7.3fx %-24s %7.3fx\n", name,
                MedianAndSpread(starts.seconds, "%.3f").c_str(),
                Median(starts.seconds) / Median(base.seconds),
                MedianAndSpread(starts.peakKiB, "%.0f").c_str(),
                Median(starts.peakKiB) / Median(base.peakKiB));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: %s <empty window> <same window> <program> <the icon's PNG files...>\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    std::vector<char*> whole{argv[2]};
    whole.insert(whole.end(), argv + 4, argv + argc);
    whole.push_back(nullptr);

    const std::vector<std::vector<char*>> commands = {
        {argv[1], nullptr}, {argv[2], nullptr}, whole, {argv[3], nullptr}};
    const int rounds = BenchRounds(101);
    std::vector<Starts> starts(commands.size());
    // One unmeasured start each first: the first start of a session builds caches (fonts, icons).
    for (const auto& command : commands) MeasureAgainIfMissed(display, command);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            const Startup startup = MeasureAgainIfMissed(display, commands[c]);
            starts[c].seconds.push_back(startup.seconds);
            starts[c].peakKiB.push_back(static_cast<double>(startup.peakKiB));
        }
    }
    XCloseDisplay(display);

    std::printf(
        "Start-up to the first drawn window and peak memory (medians of %d alternating runs, "
        "fastest to slowest in brackets; ratios against the same window in plain GTK 3)\n",
        rounds);
    std::printf("%-26s %-24s %8s %-24s %8s\n", "program", "seconds", "ratio", "peak KiB", "ratio");
    PrintRow("empty GTK 3 window", starts[0], starts[2]);
    PrintRow("its controls, plain GTK 3", starts[1], starts[2]);
    PrintRow("same window, plain GTK 3", starts[2], starts[2]);
    const std::string name = std::string(argv[3]).substr(std::string(argv[3]).rfind('/') + 1);
    PrintRow(name.c_str(), starts[3], starts[2]);
    std::printf("goals: start-up and peak memory each within 1.03x of the same window\n");
    std::printf("against its controls alone: start-up %.3fx, peak memory %.3fx\n",
                Median(starts[3].seconds) / Median(starts[1].seconds),
                Median(starts[3].peakKiB) / Median(starts[1].peakKiB));
    return 0;
}
