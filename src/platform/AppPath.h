#pragma once

#include <string>

namespace platform {

// Full path of the running executable, in the program's path shape.
std::string ExecutablePath();

// The four parts of a path as the system's path splitter gives them: drive ("E:" or empty),
// directory (with its trailing separator), file title, extension (with its leading dot).
struct PathParts {
    std::string drive;
    std::string directory;
    std::string title;
    std::string extension;
};
PathParts SplitPath(const std::string& path);
std::string MakePath(const std::string& drive, const std::string& directory,
                     const std::string& title, const std::string& extension);

}  // namespace platform
