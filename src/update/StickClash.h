#pragma once

#include <optional>
#include <string>

namespace update {

// The slot of the first listed name that is one file on a FAT or exFAT stick with an earlier
// listed name (see StickNameKey), the manifest's own in slot 0 included, while the two are
// different files in `packageDir`: the later copy would replace the earlier one, which the stick
// would then lack. Whether two names are one package file is asked of the files' identities, so
// that one file listed in two spellings (`sub\d.bin` and `sub/d.bin`, `\x` and `x`; `VERUP.INF`
// for the manifest) is no clash: it is copied each time it is listed. Names without a regular
// package file (none, a link, a FIFO ...) are left to the check before writing. nullopt when no two
// names clash.
std::optional<int> FindStickClash(const std::string& packageDir, const std::string* names,
                                  int count);

}  // namespace update
