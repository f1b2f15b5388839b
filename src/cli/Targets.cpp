#include "cli/Targets.h"

#include <cctype>
#include <filesystem>

namespace cli {

namespace {

// The same path, or two paths to the same folder (its device and inode, or file index).
bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code error;
    // The empty part adds a trailing separator, so /mnt/a and /mnt/a/ compare equal.
    const auto pathA = std::filesystem::absolute(a, error).lexically_normal() / "";
    const auto pathB = std::filesystem::absolute(b, error).lexically_normal() / "";
    // With the error code, a folder that does not exist makes this false instead of throwing.
    return pathA == pathB || std::filesystem::equivalent(a, b, error);
}

}  // namespace

std::optional<std::pair<std::string, std::string>> FindRepeatedTarget(
    const std::vector<std::string>& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j)
            if (SameFolder(targets[i], targets[j]) ||
                (TargetLetter(targets[i]) && TargetLetter(targets[i]) == TargetLetter(targets[j])))
                return std::pair(targets[i], targets[j]);
    return std::nullopt;
}

std::optional<char> TargetLetter(const std::string& target) {
    // The size test guards each index; E:Updates, with no separator after the colon, gives no
    // letter.
    const bool onDrive = target.size() >= 2 && target[1] == ':' &&
                         std::isalpha(static_cast<unsigned char>(target[0])) &&
                         (target.size() == 2 || target[2] == '\\' || target[2] == '/');
    if (!onDrive) return std::nullopt;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(target[0])));
}

}  // namespace cli
