#include "ByteLines.h"

#include "platform/copyhost/CopyHost.h"

bool ByteLines::Add(std::size_t bytes) {
    done_ += bytes;
    constexpr auto kInterval = std::chrono::milliseconds(100);
    return std::chrono::steady_clock::now() - lastReport_ >= kInterval;
}

void ByteLines::Report() {
    lastReport_ = std::chrono::steady_clock::now();
    copyhost::ReportLine(line_(done_, total_));
}
