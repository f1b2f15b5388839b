#pragma once

// Shared state of the terminal platform's parts; internal to the platform.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Dialog.h"
#include "platform/copyhost/CopyHost.h"

namespace copyhost {

struct QueuedMessage {
    platform::Dialog* target;
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

// Bytes of the package written: the files finished, plus the blocks of the file being written.
class ByteMeter {
public:
    // Each file the run copies with its size, in order.
    void SetSizes(const std::vector<std::pair<std::string, std::uint64_t>>& sizes);
    // The copy run began the file listed as `name`.
    void FileStarted(const std::string& name);
    // The copier is about to read and write one more block of the current file.
    void BlockStarting();

private:
    std::uint64_t Done() const;
    void ReportBytes();

    std::map<std::string, std::uint64_t> sizes_;
    std::uint64_t total_ = 0;
    std::uint64_t finished_ = 0;
    std::uint64_t currentSize_ = 0;
    std::uint64_t blocks_ = 0;
    bool inFile_ = false;
    std::chrono::steady_clock::time_point lastReport_{};
};

struct State {
    ReportMode mode = ReportMode::Text;
    std::deque<QueuedMessage> queue;
    ByteMeter meter;
};

State& GetState();

// Writes one report line (the protocol's, or text for a person on standard error).
void WriteLine(std::FILE* stream, const std::string& line);

}  // namespace copyhost
