/*
 * Keeps a table from capital drive letters to folders and translates program paths through it.
 * Locate does the splitting, and NativePath joins its two parts into one system path. Code that
 * shares the program's single table reaches it through Instance.
 */
#include "platform/DriveMap.h"

#include <cctype>

namespace platform {

namespace {

char Upper(char letter) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

void DriveMap::Map(char letter, std::string folder) {
    if (IsLetter(letter)) folders_[Upper(letter)] = std::move(folder);
}

void DriveMap::Unmap(char letter) {
    folders_.erase(Upper(letter));
}

std::optional<std::string> DriveMap::Folder(char letter) const {
    const auto found = folders_.find(Upper(letter));
    if (found == folders_.end()) return std::nullopt;
    return found->second;
}

std::optional<char> DriveMap::LetterOf(std::string_view folder) const {
    // Compares the folder text exactly; when two letters share a folder, the map's order yields
    // the lower one.
    for (const auto& [letter, mapped] : folders_) {
        if (mapped == folder) return letter;
    }
    return std::nullopt;
}

std::optional<char> DriveMap::LowestFreeLetter() const {
    for (char letter = 'E'; letter <= 'Z'; ++letter) {
        if (!folders_.contains(letter)) return letter;
    }
    return std::nullopt;
}

std::uint32_t DriveMap::Mask() const {
    std::uint32_t mask = 0;
    // With C and E mapped, bits 2 and 4 are set, giving 20.
    for (const auto& entry : folders_) mask |= 1u << (entry.first - 'A');
    return mask;
}

std::optional<std::string> DriveMap::NativePath(std::string_view programPath) const {
    const auto location = Locate(programPath);
    if (!location) return std::nullopt;
    if (location->root.empty()) return location->below;
    // A folder that already ends in a slash, such as "/", gets no second one.
    return location->root + (location->root.back() == '/' ? "" : "/") + location->below;
}

std::optional<DriveMap::Location> DriveMap::Locate(std::string_view programPath) const {
    Location location;
    std::string_view rest = programPath;
    if (programPath.size() >= 2 && IsLetter(programPath[0]) && programPath[1] == ':') {
        const auto folder = Folder(programPath[0]);
        if (!folder) return std::nullopt;
        // An empty root means a path without a drive letter, so a letter mapped to an empty folder
        // becomes "/" to stay distinct.
        location.root = folder->empty() ? "/" : *folder;
        rest = programPath.substr(2);
        // One separator goes, so that `below` is relative to the folder: "E:\docs\a.txt" leaves
        // "docs/a.txt".
        if (!rest.empty() && (rest.front() == '\\' || rest.front() == '/')) rest.remove_prefix(1);
    }
    for (char c : rest) location.below += c == '\\' ? '/' : c;
    return location;
}

DriveMap& DriveMap::Instance() {
    static DriveMap map;
    return map;
}

}  // namespace platform
