#pragma once

#include <algorithm>
#include <cstdlib>

// How many rounds a benchmark runs: QUINTREL_BENCH_ROUNDS when set (at least one), otherwise
// `fallback`.
inline int BenchRounds(int fallback) {
    const char* setting = std::getenv("QUINTREL_BENCH_ROUNDS");
    return setting != nullptr ? std::max(1, std::atoi(setting)) : fallback;
}
