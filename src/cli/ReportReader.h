#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "update/CopyProtocol.h"

namespace cli {

// Cuts a copy process's output into lines and hands each report it holds on.
class ReportReader {
public:
    using OnEvent = std::function<void(const update::copyprotocol::Event&)>;
    explicit ReportReader(OnEvent onEvent) : onEvent_(std::move(onEvent)) {}
    void Feed(const char* data, std::size_t size);

private:
    OnEvent onEvent_;
    std::string pending_;
};

}  // namespace cli
