#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Drive letters on a system without them: a letter stands for a folder (a mount or any folder the
// platform treats as a drive). Program paths keep the Windows shape; NativePath turns them into
// paths of the system.
class DriveMap {
public:
    // Maps a letter (A to Z, either case) to a folder; replaces an existing mapping.
    void Map(char letter, std::string folder);
    void Unmap(char letter);
    std::optional<std::string> Folder(char letter) const;
    // The letter mapped to a folder, if any.
    std::optional<char> LetterOf(std::string_view folder) const;
    // The lowest letter from E upward that is not mapped; nullopt when E to Z are all taken.
    std::optional<char> LowestFreeLetter() const;
    // Bit i set for each mapped letter A + i.
    std::uint32_t Mask() const;
    void Clear() { folders_.clear(); }

    // The system path of a program path: a mapped root ("E:\...", either case) is replaced by its
    // folder, and every `\` becomes `/`. A root whose letter is not mapped yields nullopt.
    std::optional<std::string> NativePath(std::string_view programPath) const;

    // A program path split where the system path leaves the drive's folder: `root` is the mapped
    // folder (empty for a path without a drive letter) and `below` the rest with `/` separators
    // (all of the path when there is no drive letter).
    struct Location {
        std::string root;
        std::string below;
    };
    std::optional<Location> Locate(std::string_view programPath) const;

    // The one map of the running program.
    static DriveMap& Instance();

private:
    std::map<char, std::string> folders_;
};

}  // namespace platform
