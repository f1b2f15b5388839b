/*
 * Tells FAT volumes from others by their lower-cased type name, or for FUSE types by the source as
 * well, and gives the file size limit that follows.
 */
#include "platform/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace platform {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// "fat" in a name, but not as part of "exfat".
bool NamesFat(const std::string& lowerText) {
    for (std::size_t at = lowerText.find("fat"); at != std::string::npos;
         at = lowerText.find("fat", at + 1)) {
        // In "exfat" the match at 2 follows an x and is passed over, but the search goes on:
        // "exfat-fat" still counts.
        if (at == 0 || lowerText[at - 1] != 'x') return true;
    }
    return false;
}

}  // namespace

bool IsFatFileSystem(std::string_view type, std::string_view source) {
    const std::string lowerType = Lower(type);
    if (lowerType == "vfat" || lowerType == "msdos" || lowerType == "fat" || lowerType == "fat12" ||
        lowerType == "fat16" || lowerType == "fat32") {
        return true;
    }
    // "fuseblk" names no FAT itself, so the source decides.
    return lowerType.starts_with("fuse") && (NamesFat(lowerType) || NamesFat(Lower(source)));
}

std::uint64_t LargestFile(bool fat) {
    // FAT keeps a file's size in 32 bits.
    return fat ? 0xFFFFFFFFu : std::numeric_limits<std::uint64_t>::max();
}

}  // namespace platform
