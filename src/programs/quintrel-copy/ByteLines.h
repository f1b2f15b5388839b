#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

// The bytes lines of the copy protocol: the bytes done so far of the total, told whenever asked,
// and at most every 100 ms as they grow.
class ByteLines {
public:
    void SetTotal(std::uint64_t total) { total_ = total; }
    std::uint64_t Total() const { return total_; }
    // `bytes` more are done; true when the last line is old enough for the next.
    bool Add(std::size_t bytes);
    void Report();

private:
    std::uint64_t total_ = 0;
    std::uint64_t done_ = 0;
    std::chrono::steady_clock::time_point lastReport_{};
};
