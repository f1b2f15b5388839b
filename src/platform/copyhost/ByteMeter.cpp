#include <algorithm>

#include "platform/CopyProtocol.h"
#include "platform/copyhost/Host.h"
#include "platform/copyhost/RunState.h"

namespace copyhost {

namespace protocol = platform::copyprotocol;

void ByteMeter::SetSizes(const std::vector<std::pair<std::string, std::uint64_t>>& sizes) {
    sizes_ = {sizes.begin(), sizes.end()};
    total_ = 0;
    for (const auto& entry : sizes) total_ += entry.second;
}

void ByteMeter::FileStarted(const std::string& name) {
    if (inFile_) finished_ += currentSize_;
    const auto found = sizes_.find(name);
    currentSize_ = found != sizes_.end() ? found->second : 0;
    blocks_ = 0;
    inFile_ = true;
    if (GetState().mode == ReportMode::Lines) WriteLine(stdout, protocol::FileLine(name));
    ReportBytes();
    // The copier opens the file next: a stick pulled since the last check must not get it.
    CheckTargetDrive();
}

// The copier pumps the messages once before each block it reads and writes, so the blocks of the
// file written so far are one fewer than its pumps.
void ByteMeter::BlockStarting() {
    if (!inFile_) return;
    ++blocks_;
    constexpr auto kInterval = std::chrono::milliseconds(100);
    if (std::chrono::steady_clock::now() - lastReport_ >= kInterval) {
        CheckTargetDrive();
        ReportBytes();
    }
}

std::uint64_t ByteMeter::Done() const {
    constexpr std::uint64_t kBlock = 512;
    const std::uint64_t current = blocks_ > 0 ? (blocks_ - 1) * kBlock : 0;
    return finished_ + std::min(current, currentSize_);
}

void ByteMeter::ReportBytes() {
    lastReport_ = std::chrono::steady_clock::now();
    if (GetState().mode == ReportMode::Lines)
        WriteLine(stdout, protocol::BytesLine(Done(), total_));
}

}  // namespace copyhost
