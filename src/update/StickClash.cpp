#include "update/StickClash.h"

#include <map>

#include "platform/File.h"
#include "update/StickName.h"

namespace update {

namespace {

std::optional<platform::FileIdentity> IdentityOf(const std::string& path) {
    platform::File file;
    if (!file.Open(path, platform::File::Mode::Read)) return std::nullopt;
    try {
        return file.Identity();
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<int> FindStickClash(const std::string& packageDir, const std::string* names,
                                  int count) {
    // For each file on the stick, the package file that the first listed name of it opened.
    std::map<std::string, platform::FileIdentity> first;
    for (int i = 1; i < count; ++i) {
        const std::string key = StickNameKey(names[i]);
        // A name that leads to the folder itself is no file.
        if (key.empty()) continue;
        const std::optional<platform::FileIdentity> identity = IdentityOf(packageDir + names[i]);
        if (!identity) continue;
        const auto [earlier, added] = first.try_emplace(key, *identity);
        if (!added && earlier->second != *identity) return i;
    }
    return std::nullopt;
}

}  // namespace update
