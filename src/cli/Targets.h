#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cli {

// The first two targets on the same stick: the same folder (the same path, or the same device and
// inode, reached by two paths), or folders on the same lettered drive ("E:\" and "E:\Updates").
// Writing one stick twice at once would mix two runs.
std::optional<std::pair<std::string, std::string>> FindRepeatedTarget(
    const std::vector<std::string>& targets);

// The drive letter of a target on a lettered drive ("E:\", "e:", "E:\Updates"), as targets are
// on Windows.
std::optional<char> TargetLetter(const std::string& target);

}  // namespace cli
