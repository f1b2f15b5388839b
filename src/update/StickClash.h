#pragma once

#include <optional>
#include <string>

namespace update {

// The slot of the first listed name that is one file on a FAT or exFAT stick with an earlier
// listed name (see StickNameKey) while the two are different files in `packageDir`: the later copy
// would replace the earlier one, which the stick would then lack. Whether two names are one
// package file is asked of the opened files, so that one file listed in two spellings (`sub\d.bin`
// and `sub/d.bin`, `\x` and `x`) or reached through a link is no clash: it is copied each time it
// is listed. Names whose package file does not open are left to the check before writing. nullopt
// when no two names clash.
std::optional<int> FindStickClash(const std::string& packageDir, const std::string* names,
                                  int count);

}  // namespace update
