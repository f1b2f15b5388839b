#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

#include "update/Manifest.h"

// A manifest's bytes in memory, read as the reader reads a manifest file: the fuzzer's input,
// without a file system between it and the reader.
class MemoryManifest final : public update::ManifestInput {
public:
    explicit MemoryManifest(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Read(void* buffer, std::size_t count) override {
        if (position_ >= bytes_.size()) return 0;
        const std::size_t n = std::min<std::size_t>(count, bytes_.size() - position_);
        std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        return n;
    }
    void Skip(std::uint64_t count) override { position_ += count; }
    bool AtEnd() const override { return position_ >= bytes_.size(); }

private:
    std::string_view bytes_;
    std::uint64_t position_ = 0;
};
