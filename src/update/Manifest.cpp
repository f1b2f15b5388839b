#include "update/Manifest.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/AnsiText.h"

namespace update {

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Windows drops trailing dots and blanks from a path component, so ".. " and "..." name the
// parent folder there too: any component of dots and blanks with two dots or more counts.
bool IsParentComponent(std::string_view component) {
    return component.find_first_not_of(". ") == std::string_view::npos &&
           std::count(component.begin(), component.end(), '.') >= 2;
}

// Whether any component of a name, between separators, passes `test`.
bool AnyComponent(std::string_view name, bool (*test)(std::string_view)) {
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) ++end;
        if (test(name.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

// Case-blind comparison of ASCII text.
bool SameAscii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c + 0x20 : c; };
               return lower(x) == lower(y);
           });
}

// COM and LPT take a digit 1 to 9, or a superscript one, two or three (UTF-8).
bool IsPortNumber(std::string_view digit) {
    return (digit.size() == 1 && digit[0] >= '1' && digit[0] <= '9') || digit == "\xC2\xB9" ||
           digit == "\xC2\xB2" || digit == "\xC2\xB3";
}

// Windows opens a device for these names in any folder, whatever extension follows and with
// trailing dots and blanks dropped: CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM1 to COM9, LPT1 to
// LPT9.
bool IsDeviceComponent(std::string_view component) {
    std::string_view base = component.substr(0, component.find('.'));
    const auto last = base.find_last_not_of(' ');
    base = last == std::string_view::npos ? std::string_view() : base.substr(0, last + 1);
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (SameAscii(base, device)) return true;
    }
    return base.size() >= 4 &&
           (SameAscii(base.substr(0, 3), "COM") || SameAscii(base.substr(0, 3), "LPT")) &&
           IsPortNumber(base.substr(3));
}

constexpr std::int64_t kHeaderSize = 8;
constexpr std::int64_t kMaxNameField = 255;

struct RecordKind {
    std::int32_t kind;
    std::int64_t fixedPart;  // header and skipped bytes before the name field
    bool named;
};

constexpr std::array<RecordKind, 4> kKinds = {{
    {1, kHeaderSize, false},
    {2, 16, true},
    {4, 16, true},
    {8, 12, true},
}};

const RecordKind* FindKind(std::int32_t kind) {
    for (const RecordKind& known : kKinds) {
        if (known.kind == kind) return &known;
    }
    return nullptr;
}

// A little-endian 32-bit field; bytes that the file no longer has read as zero.
std::int32_t ReadInt32(ManifestInput& file) {
    std::array<unsigned char, 4> bytes{};
    file.Read(bytes.data(), bytes.size());
    const std::uint32_t value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(value);
}

// The name field's text up to its first zero byte, converted from 8-bit text.
std::string ReadNameField(ManifestInput& file, std::int64_t length) {
    std::array<char, kMaxNameField + 1> field{};
    file.Read(field.data(), static_cast<std::size_t>(length));
    return platform::AnsiToUtf8(std::string_view(field.data(), std::strlen(field.data())));
}

// A manifest's bytes in memory, read as a manifest file reads: past the end nothing comes.
class MemoryInput final : public ManifestInput {
public:
    explicit MemoryInput(std::string_view bytes) : bytes_(bytes) {}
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

}  // namespace

std::string& AppendManifestName(std::string& path) {
    path += platform::AnsiToUtf8(kManifestName);
    return path;
}

bool IsNameInsideFolder(std::string_view name) {
    if (name.find(':') != std::string_view::npos) return false;
    if (name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1])) return false;
    return !AnyComponent(name, IsParentComponent) && !AnyComponent(name, IsDeviceComponent);
}

ManifestReading ReadManifestRecords(std::string_view bytes, std::string* names) {
    MemoryInput input(bytes);
    return ReadManifestRecords(input, names);
}

ManifestReading ReadManifestRecords(ManifestInput& manifest, std::string* names) {
    int next = 1;
    while (!manifest.AtEnd()) {
        const std::int64_t size = ReadInt32(manifest);
        const RecordKind* kind = FindKind(ReadInt32(manifest));
        if (kind == nullptr) return {ManifestStatus::UnknownKind, next};
        // A size below the fixed part would seek backwards or read a negative length.
        if (size < kind->fixedPart) return {ManifestStatus::Broken, next};
        if (!kind->named) {
            manifest.Skip(static_cast<std::uint64_t>(size - kHeaderSize));
            continue;
        }
        const std::int64_t fieldLength = size - kind->fixedPart;
        if (fieldLength > kMaxNameField || next >= MAX_UPDATE_FILES) {
            return {ManifestStatus::Broken, next};
        }
        manifest.Skip(static_cast<std::uint64_t>(kind->fixedPart - kHeaderSize));
        std::string name = ReadNameField(manifest, fieldLength);
        if (!IsNameInsideFolder(name)) return {ManifestStatus::Broken, next};
        names[next++] = std::move(name);
    }
    return {ManifestStatus::Complete, next};
}

}  // namespace update
