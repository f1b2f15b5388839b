/*
 * Loads a whole PE file into memory and answers questions about it from those bytes. The
 * constructor follows the headers to the section table and keeps the addresses of the import and
 * resource directories. Later queries turn such addresses into file offsets with OffsetOf, which
 * needs the section table filled first. Read16 and Read32 check their bounds and throw, so a
 * truncated header ends in an exception. Resource lookups go down a tree of type, id and language.
 */
#include "PeImage.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Set in an entry's offset field when the entry leads to another directory, clear when it leads to
// a data entry.
constexpr std::uint32_t kSubdirectoryBit = 0x80000000u;

}  // namespace

PeImage::PeImage(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The DOS header keeps the offset of the PE signature at 0x3C.
    const std::size_t pe = Read32(0x3C);
    // The bytes "PE\0\0" read as a little-endian number.
    if (Read32(pe) != 0x00004550u) throw std::runtime_error(path + " is not a PE image");
    machine_ = Read16(pe + 4);
    const unsigned sectionCount = Read16(pe + 6);
    // The 4-byte signature and the 20-byte file header come first.
    const std::size_t optional = pe + 24;
    const std::size_t optionalSize = Read16(pe + 20);
    subsystem_ = Read16(optional + 68);
    // The data directories follow the optional header's fixed part, which is longer in PE32+.
    const std::size_t directories = optional + (Read16(optional) == 0x20B ? 112 : 96);
    // A directory is an address and a size, 8 bytes together: imports are number 1, resources
    // number 2. An address of 0 means there is none, which the queries test for.
    importRva_ = Read32(directories + 8);
    resourceRva_ = Read32(directories + 16);
    for (unsigned i = 0; i < sectionCount; ++i) {
        // The section table starts where the optional header ends, by the size stored in the file,
        // and has 40 bytes per section.
        const std::size_t header = optional + optionalSize + i * 40;
        sections_.push_back({SectionName(header, pe), Read32(header + 12), Read32(header + 8),
                             Read32(header + 20), Read32(header + 16)});
    }
}

// A name of up to 8 bytes, padded with zeros; a longer one (".debug_info") is "/offset" into the
// string table, which follows the symbol table.
std::string PeImage::SectionName(std::size_t header, std::size_t pe) const {
    std::string name = ZeroEnded(header, 8);
    if (!name.starts_with('/')) return name;
    // The symbol table has 18 bytes per symbol. The number after the slash counts from the start
    // of the string table.
    const std::size_t strings = Read32(pe + 12) + std::size_t{Read32(pe + 16)} * 18;
    return ZeroEnded(strings + std::stoul(name.substr(1)), 256);
}

std::string PeImage::ZeroEnded(std::size_t offset, std::size_t most) const {
    if (offset >= bytes_.size()) throw std::runtime_error("PE image is cut short");
    const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto end = begin + static_cast<std::ptrdiff_t>(std::min(most, bytes_.size() - offset));
    return std::string(begin, std::find(begin, end, std::uint8_t{0}));
}

std::vector<std::string> PeImage::SectionNames() const {
    std::vector<std::string> names;
    for (const Section& section : sections_) names.push_back(section.name);
    return names;
}

std::uint32_t PeImage::Read32(std::size_t offset) const {
    if (offset + 4 > bytes_.size()) throw std::runtime_error("PE image is cut short");
    // The top byte is widened first: as a promoted int, a value of 0x80 or more shifted by 24
    // would not fit.
    return bytes_[offset] | bytes_[offset + 1] << 8 | bytes_[offset + 2] << 16 |
           static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
}

std::uint16_t PeImage::Read16(std::size_t offset) const {
    if (offset + 2 > bytes_.size()) throw std::runtime_error("PE image is cut short");
    return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

std::size_t PeImage::OffsetOf(std::uint32_t rva) const {
    for (const Section& section : sections_) {
        // Bounded by the size in the file: memory beyond it has no bytes to read. With a section
        // at 0x1000 stored at 0x400, address 0x1010 gives offset 0x410.
        if (rva >= section.virtualAddress && rva < section.virtualAddress + section.rawSize) {
            return section.rawOffset + (rva - section.virtualAddress);
        }
    }
    throw std::runtime_error("address outside every section of the PE image");
}

std::vector<std::string> PeImage::ImportedLibraries() const {
    std::vector<std::string> names;
    if (importRva_ == 0) return names;
    // Import descriptors of 20 bytes, ended by an empty one; the name's address is the fourth
    // field.
    for (std::size_t descriptor = OffsetOf(importRva_);; descriptor += 20) {
        const std::uint32_t nameRva = Read32(descriptor + 12);
        if (nameRva == 0) break;
        std::string name;
        for (std::size_t at = OffsetOf(nameRva); at < bytes_.size() && bytes_[at] != 0; ++at) {
            name += static_cast<char>(bytes_[at]);
        }
        names.push_back(name);
    }
    return names;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> PeImage::DirectoryEntries(
    std::uint32_t offset) const {
    const std::size_t directory = OffsetOf(resourceRva_) + offset;
    // Named entries and numbered entries are counted separately but stored in one run after the
    // 16-byte header.
    const unsigned count = Read16(directory + 12) + Read16(directory + 14);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> entries;
    for (unsigned i = 0; i < count; ++i) {
        entries.emplace_back(Read32(directory + 16 + i * 8), Read32(directory + 20 + i * 8));
    }
    return entries;
}

std::optional<std::uint32_t> PeImage::Subdirectory(std::uint32_t offset, unsigned id) const {
    for (const auto& [entryId, target] : DirectoryEntries(offset)) {
        // An entry with the right id that leads straight to data is passed over.
        if (entryId == id && (target & kSubdirectoryBit) != 0) return target & ~kSubdirectoryBit;
    }
    return std::nullopt;
}

std::vector<unsigned> PeImage::ResourceIds(unsigned type) const {
    std::vector<unsigned> ids;
    if (resourceRva_ == 0) return ids;
    if (const auto names = Subdirectory(0, type)) {
        for (const auto& entry : DirectoryEntries(*names)) ids.push_back(entry.first);
    }
    return ids;
}

std::optional<std::span<const std::uint8_t>> PeImage::Resource(unsigned type, unsigned id) const {
    if (resourceRva_ == 0) return std::nullopt;
    const auto names = Subdirectory(0, type);
    const auto languages = names ? Subdirectory(*names, id) : std::nullopt;
    if (!languages) return std::nullopt;
    const auto entries = DirectoryEntries(*languages);
    // The first language is taken, whichever it is.
    if (entries.empty() || (entries.front().second & kSubdirectoryBit) != 0) return std::nullopt;
    const std::size_t dataEntry = OffsetOf(resourceRva_) + entries.front().second;
    // Unlike the offsets inside the tree, a data entry holds an image address, so it needs
    // OffsetOf itself.
    const std::size_t data = OffsetOf(Read32(dataEntry));
    const std::size_t size = Read32(dataEntry + 4);
    if (data + size > bytes_.size()) throw std::runtime_error("resource data is cut short");
    // The span points into bytes_, so it is valid only while this PeImage lives.
    return std::span<const std::uint8_t>(bytes_).subspan(data, size);
}
