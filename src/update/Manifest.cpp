#include "update/Manifest.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/AnsiText.h"
#include "update/StickName.h"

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

// Whether a listed name is one file on the stick with the manifest or with a name before it: the
// later copy would overwrite the earlier one. Names that lead to the folder itself are no file.
bool HasTwinOnStick(const std::string* names, int count) {
    std::vector<std::string> keys = {StickNameKey(kManifestName)};
    for (int i = 1; i < count; ++i) {
        std::string key = StickNameKey(names[i]);
        if (key.empty()) continue;
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return true;
        keys.push_back(std::move(key));
    }
    return false;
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
std::int32_t ReadInt32(platform::File& file) {
    std::array<unsigned char, 4> bytes{};
    file.Read(bytes.data(), bytes.size());
    const std::uint32_t value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(value);
}

// The name field's text up to its first zero byte, converted from 8-bit text.
std::string ReadNameField(platform::File& file, std::int64_t length) {
    std::array<char, kMaxNameField + 1> field{};
    file.Read(field.data(), static_cast<std::size_t>(length));
    return platform::AnsiToUtf8(std::string_view(field.data(), std::strlen(field.data())));
}

}  // namespace

std::string& AppendManifestName(std::string& path) {
    path += platform::AnsiToUtf8(kManifestName);
    return path;
}

bool IsNameInsideFolder(std::string_view name) {
    if (name.find(':') != std::string_view::npos) return false;
    if (name.starts_with('/')) return false;
    if (name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1])) return false;
    return !AnyComponent(name, IsParentComponent) && !AnyComponent(name, IsDeviceComponent);
}

ManifestReading ReadManifestRecords(platform::File& manifest, std::string* names) {
    manifest.Seek(0, platform::File::SeekFrom::Begin);
    int next = 1;
    while (manifest.GetPosition() < manifest.GetLength()) {
        const std::int64_t size = ReadInt32(manifest);
        const RecordKind* kind = FindKind(ReadInt32(manifest));
        if (kind == nullptr) return {ManifestStatus::UnknownKind, next};
        // A size below the fixed part would seek backwards or read a negative length.
        if (size < kind->fixedPart) return {ManifestStatus::Broken, next};
        if (!kind->named) {
            manifest.Seek(size - kHeaderSize, platform::File::SeekFrom::Current);
            continue;
        }
        const std::int64_t fieldLength = size - kind->fixedPart;
        if (fieldLength > kMaxNameField || next >= MAX_UPDATE_FILES) {
            return {ManifestStatus::Broken, next};
        }
        manifest.Seek(kind->fixedPart - kHeaderSize, platform::File::SeekFrom::Current);
        std::string name = ReadNameField(manifest, fieldLength);
        if (!IsNameInsideFolder(name)) return {ManifestStatus::Broken, next};
        names[next++] = std::move(name);
    }
    if (HasTwinOnStick(names, next)) return {ManifestStatus::Broken, next};
    return {ManifestStatus::Complete, next};
}

}  // namespace update
