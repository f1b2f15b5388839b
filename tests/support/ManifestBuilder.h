#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Builds the bytes of an update manifest record by record, for test fixtures.
class ManifestBuilder {
public:
    // A record with any size and kind, followed by `body` as it is.
    ManifestBuilder& Record(std::uint32_t size, std::uint32_t kind, std::string_view body = {}) {
        Int32(size);
        Int32(kind);
        bytes_ += body;
        return *this;
    }
    // A kind-1 record that skips `skipped` bytes.
    ManifestBuilder& Skip(std::uint32_t skipped) {
        return Record(8 + skipped, 1, std::string(skipped, 'x'));
    }
    // A name record of kind 2, 4 or 8 whose name field is `field` exactly (add "\0" for a
    // terminated name).
    ManifestBuilder& Name(std::uint32_t kind, std::string_view field) {
        const std::uint32_t skipped = kind == 8 ? 4 : 8;
        const auto size = static_cast<std::uint32_t>(8 + skipped + field.size());
        return Record(size, kind, std::string(skipped, '\xEE') + std::string(field));
    }
    // Ends the manifest `cut` bytes early.
    ManifestBuilder& Cut(std::size_t cut) {
        bytes_.resize(bytes_.size() - cut);
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    void Int32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes_ += static_cast<char>((value >> shift) & 0xFF);
    }

    std::string bytes_;
};
