/*
 * Cuts a path into drive, directory, title and extension from the outside in, and joins such parts
 * again, adding a separator or dot that is lacking.
 */
#include "platform/AppPath.h"

namespace platform {

// E:\Updates\a.tar.gz gives E:, \Updates\, a.tar and .gz.
PathParts SplitPath(const std::string& path) {
    PathParts parts;
    std::string_view rest = path;
    if (rest.size() >= 2 && rest[1] == ':') {
        parts.drive = rest.substr(0, 2);
        rest.remove_prefix(2);
    }
    const auto lastSeparator = rest.find_last_of("\\/");
    if (lastSeparator != std::string_view::npos) {
        parts.directory = rest.substr(0, lastSeparator + 1);
        rest.remove_prefix(lastSeparator + 1);
    }
    // Searched only after the directory is cut off, so a dot in a folder name starts no extension.
    const auto dot = rest.rfind('.');
    if (dot != std::string_view::npos) {
        parts.extension = rest.substr(dot);
        rest = rest.substr(0, dot);
    }
    parts.title = rest;
    return parts;
}

std::string MakePath(const std::string& drive, const std::string& directory,
                     const std::string& title, const std::string& extension) {
    std::string path = drive;
    path += directory;
    // An empty directory gets no separator: E: and a give E:a.
    if (!directory.empty() && directory.back() != '\\' && directory.back() != '/') path += '\\';
    path += title;
    if (!extension.empty() && extension.front() != '.') path += '.';
    path += extension;
    return path;
}

}  // namespace platform
