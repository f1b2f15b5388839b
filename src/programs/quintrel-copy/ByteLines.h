#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

// The bytes or checked lines of the copy protocol: the bytes done so far of the total, told
// whenever asked, and at most every 100 ms as they grow.
class ByteLines {
public:
    // `line` makes the protocol line of `done` of `total` bytes.
    using LineOf = std::string (*)(std::uint64_t done, std::uint64_t total);
    explicit ByteLines(LineOf line) : line_(line) {}

    void SetTotal(std::uint64_t total) { total_ = total; }
    std::uint64_t Total() const { return total_; }
    // `bytes` more are done; true when the last line is old enough for the next.
    bool Add(std::size_t bytes);
    void Report();

private:
    LineOf line_;
    std::uint64_t total_ = 0;
    std::uint64_t done_ = 0;
    std::chrono::steady_clock::time_point lastReport_{};
};
