#pragma once

#include <optional>
#include <string>

namespace platform::posix {

// The first step on the way to the absolute `path` that someone other than this user (and root)
// could point elsewhere, as a sentence: a link owned by another user (every link is followed as
// the system follows it), a folder owned by another user, or a folder on the way that anyone may
// write to without the sticky bit, where anyone may swap the next name. None when every step is
// the user's or root's, or when the path leads nowhere before such a step (a name not there yet, a
// loop of links): there is no folder there to use.
std::optional<std::string> ForeignStep(const std::string& path);

}  // namespace platform::posix
