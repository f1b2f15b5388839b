/*
 * Counts the bytes done and paces their progress lines: Add tells when one is due, Report writes
 * it.
 */
#include "ByteLines.h"

#include "ChildOutput.h"

bool ByteLines::Add(std::size_t bytes) {
    done_ += bytes;
    constexpr auto kInterval = std::chrono::milliseconds(100);
    return std::chrono::steady_clock::now() - lastReport_ >= kInterval;
}

void ByteLines::Report() {
    lastReport_ = std::chrono::steady_clock::now();
    child::ReportLine(line_(done_, total_));
}
