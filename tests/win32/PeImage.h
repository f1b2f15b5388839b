#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A Windows executable read from disk, for checking what the build put into it: its machine, the
// libraries it imports and its resources (by numeric type and id, any language).
class PeImage {
public:
    // Raises std::runtime_error for a file that is not a well-formed PE image.
    explicit PeImage(const std::string& path);

    std::uint16_t Machine() const { return machine_; }
    // 2 for a window program, 3 for a console program.
    std::uint16_t Subsystem() const { return subsystem_; }
    std::size_t FileSize() const { return bytes_.size(); }
    std::vector<std::string> SectionNames() const;
    std::vector<std::string> ImportedLibraries() const;
    std::optional<std::span<const std::uint8_t>> Resource(unsigned type, unsigned id) const;
    // Ids of every resource of a type.
    std::vector<unsigned> ResourceIds(unsigned type) const;

private:
    struct Section {
        std::string name;
        std::uint32_t virtualAddress, virtualSize, rawOffset, rawSize;
    };
    std::size_t OffsetOf(std::uint32_t rva) const;
    std::uint32_t Read32(std::size_t offset) const;
    std::uint16_t Read16(std::size_t offset) const;
    std::string SectionName(std::size_t header, std::size_t pe) const;
    // The text at an offset up to its zero byte, at most `most` bytes.
    std::string ZeroEnded(std::size_t offset, std::size_t most) const;
    // Entries (id, offset field) of a resource directory at an offset in the resource section.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> DirectoryEntries(
        std::uint32_t offset) const;
    std::optional<std::uint32_t> Subdirectory(std::uint32_t offset, unsigned id) const;

    std::vector<std::uint8_t> bytes_;
    std::uint16_t machine_ = 0;
    std::uint16_t subsystem_ = 0;
    std::vector<Section> sections_;
    std::uint32_t importRva_ = 0;
    std::uint32_t resourceRva_ = 0;
};
