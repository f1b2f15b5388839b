/*
 * Resolves the parent folder with realpath and reads the last component with readlink, then starts
 * over on the link's target until the entry is no link or the count runs out.
 */
#include "platform/posix/MountPath.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

namespace platform::posix {

namespace {

std::string Resolved(const std::string& path, int linksLeft) {
    std::filesystem::path named = std::filesystem::path(path).lexically_normal();
    // Normalizing keeps a final slash: "/media/a/" has no filename until its parent, "/media/a",
    // is taken.
    if (!named.has_filename()) named = named.parent_path();  // no trailing separator
    if (!named.has_filename()) return named.string();        // the system's root
    const std::filesystem::path above = named.has_parent_path() ? named.parent_path() : ".";
    char* real = ::realpath(above.c_str(), nullptr);
    const std::filesystem::path folder = real != nullptr ? real : above;
    ::free(real);
    const std::filesystem::path entry = folder / named.filename();
    char target[PATH_MAX];
    const ssize_t size = ::readlink(entry.c_str(), target, sizeof target);
    // readlink fails on anything but a link, which makes the entry the answer.
    if (size <= 0 || linksLeft == 0) return entry.string();
    const std::filesystem::path next(std::string(target, static_cast<std::size_t>(size)));
    return Resolved((next.is_absolute() ? next : folder / next).string(), linksLeft - 1);
}

}  // namespace

std::string MountPath(const std::string& path) {
    return Resolved(path, 40);
}

}  // namespace platform::posix
