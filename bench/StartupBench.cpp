// Times a GTK program from its start to its first drawn window (the first Expose of a top-level
// window) on the X display in DISPLAY, with its peak memory, against two baseline programs measured
// the same way: a plain GTK 3 program that shows the same window, built directly with GTK calls
// (the baseline of the goals), and one that shows an empty window. Each program runs five times;
// the best time and the highest peak count. Usage:
// startup_bench <empty window> <same window> <program> [its arguments...]

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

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

Startup Measure(Display* display, const std::vector<char*>& command) {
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
    const auto deadline = start + std::chrono::seconds(30);
    while (seconds < 0 && NextEvent(display, event, deadline)) {
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            XSelectInput(display, event.xcreatewindow.window, ExposureMask);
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
    return {seconds, usage.ru_maxrss};
}

// One unmeasured start first: the first start of a session builds caches (fonts, icons).
Startup Best(Display* display, const std::vector<char*>& command) {
    Measure(display, command);
    Startup best{1e30, 0};
    for (int round = 0; round < 5; ++round) {
        const Startup startup = Measure(display, command);
        if (startup.seconds < 0) {
            std::fprintf(stderr, "%s showed no window\n", command[0]);
            std::exit(1);
        }
        best.seconds = std::min(best.seconds, startup.seconds);
        best.peakKiB = std::max(best.peakKiB, startup.peakKiB);
    }
    return best;
}

void PrintRow(const char* name, const Startup& startup, const Startup& base, const Startup& empty) {
    std::printf("%-28s %9.3f %9.2fx %9.2fx %10ld %9.2fx %9.2fx\n", name, startup.seconds,
                startup.seconds / base.seconds, startup.seconds / empty.seconds, startup.peakKiB,
                static_cast<double>(startup.peakKiB) / static_cast<double>(base.peakKiB),
                static_cast<double>(startup.peakKiB) / static_cast<double>(empty.peakKiB));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <empty window> <same window> <program> [arguments...]\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    std::vector<char*> program(argv + 3, argv + argc);
    program.push_back(nullptr);

    const Startup empty = Best(display, {argv[1], nullptr});
    const Startup base = Best(display, {argv[2], nullptr});
    const Startup measured = Best(display, program);
    XCloseDisplay(display);

    std::printf("Start-up to the first drawn window (best of 5) and peak memory\n");
    std::printf("%-28s %9s %10s %10s %10s %10s %10s\n", "program", "seconds", "vs same", "vs empty",
                "peak KiB", "vs same", "vs empty");
    PrintRow("empty GTK 3 window", empty, base, empty);
    PrintRow("same window, plain GTK 3", base, base, empty);
    const std::string name = std::string(argv[3]).substr(std::string(argv[3]).rfind('/') + 1);
    PrintRow(name.c_str(), measured, base, empty);
    std::printf("goals: start-up and peak memory each within 1.05x of the same window\n");
    return 0;
}
