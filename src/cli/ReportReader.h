#pragma once

#include <cstddef>
#include <string>

#include "cli/CopyChild.h"

namespace cli {

// Cuts a copy process's output into lines and hands each report it holds on.
class ReportReader {
public:
    explicit ReportReader(CopyChild::OnEvent onEvent) : onEvent_(std::move(onEvent)) {}
    void Feed(const char* data, std::size_t size);

private:
    CopyChild::OnEvent onEvent_;
    std::string pending_;
};

}  // namespace cli
