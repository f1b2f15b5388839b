#include "update/StickClash.h"

#include <map>

#include "platform/FileSystem.h"
#include "update/StickName.h"

namespace update {

std::optional<int> FindStickClash(const std::string& packageDir, const std::string* names,
                                  int count) {
    // For each file on the stick, the package file that the first listed name of it opened.
    std::map<std::string, platform::FileIdentity> first;
    for (int i = 0; i < count; ++i) {
        const std::string key = StickNameKey(names[i]);
        // A name that leads to the folder itself is no file.
        if (key.empty()) continue;
        const platform::PathStatus file = platform::QueryPath(packageDir + names[i]);
        if (!file.exists || !file.regular) continue;
        const platform::FileIdentity identity = file.Facts().identity;
        const auto [earlier, added] = first.try_emplace(key, identity);
        if (!added && earlier->second != identity) return i;
    }
    return std::nullopt;
}

}  // namespace update
