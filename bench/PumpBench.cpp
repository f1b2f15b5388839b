// Usage: pump_bench[_gtk] [calls (default 2000000)]

#include "PumpBench.h"

#include <glib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/WaitCursor.h"
#include "update/CopyUpdateFile.h"

namespace {

template <typename Call>
double NanosecondsPerCall(long calls, Call call) {
    // The clock is read only around the whole loop, so its own cost is spread over all the calls;
    // the loop's overhead stays in the figure.
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < calls; ++i) call();
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    // The mean divides by `calls`, which must therefore be above zero.
    return elapsed.count() / static_cast<double>(calls);
}

// The best of five rounds.
template <typename Call>
double Best(long calls, Call call) {
    // Starts above any real timing, so the first round always replaces it. Taking the minimum
    // drops rounds slowed by other load.
    double best = 1e30;
    for (int round = 0; round < 5; ++round) best = std::min(best, NanosecondsPerCall(calls, call));
    return best;
}

}  // namespace

int RunPumpBench(const char* platform, int argc, char** argv) {
    const long calls = argc > 1 ? std::stol(argv[1]) : 2'000'000;
    // Under the wait cursor that the copy run holds, as the copier calls the pump.
    const platform::WaitCursor wait;
    // FALSE makes GLib return at once when nothing is pending, instead of blocking.
    const double bare = Best(calls, [] { g_main_context_iteration(nullptr, FALSE); });
    const double pump = Best(calls, [] { update::PumpWaitingMessages(); });
    const std::string name = std::string("PumpWaitingMessages (") + platform + ")";
    std::printf("PumpWaitingMessages with an empty queue (%ld calls, best of 5)\n", calls);
    std::printf("%-40s %12s %14s\n", "call", "ns per call", "vs bare GLib");
    std::printf("%-40s %12.1f %13.2fx\n", "g_main_context_iteration(NULL, FALSE)", bare, 1.0);
    // The ratio is against the bare call: 150 ns against 100 ns prints 1.50x.
    std::printf("%-40s %12.1f %13.2fx\n", name.c_str(), pump, pump / bare);
    return 0;
}
