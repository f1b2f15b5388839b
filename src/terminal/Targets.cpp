/*
 * Compares the copy targets pair by pair and hands back the first two that lead to the same
 * folder, spelled as they were given.
 */
#include "terminal/Targets.h"

#include <sys/stat.h>

#include <filesystem>

namespace terminal {

namespace {

bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code error;
    // The added "" gives both paths a trailing separator, so "/media/a" and "/media/a/" compare
    // equal.
    const auto pathA = std::filesystem::absolute(a, error).lexically_normal() / "";
    const auto pathB = std::filesystem::absolute(b, error).lexically_normal() / "";
    if (pathA == pathB) return true;
    struct stat statA {};
    struct stat statB {};
    // Device and inode also match folders reached through a symbolic link; both must exist for
    // this test.
    return ::stat(a.c_str(), &statA) == 0 && ::stat(b.c_str(), &statB) == 0 &&
           statA.st_dev == statB.st_dev && statA.st_ino == statB.st_ino;
}

}  // namespace

std::optional<std::pair<std::string, std::string>> FindRepeatedTarget(
    const std::vector<std::string>& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j)
            if (SameFolder(targets[i], targets[j])) return std::pair(targets[i], targets[j]);
    return std::nullopt;
}

}  // namespace terminal
