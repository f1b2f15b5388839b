#pragma once

#include <string>

namespace platform {

// One integer key of a plain-text settings (profile) file.
// Reads the key's value; `defaultValue` when the file, the section or the key is missing.
int ReadProfileInt(const std::string& path, const std::string& section, const std::string& key,
                   int defaultValue);
// Writes the key's value, creating key, section or file when missing and keeping the rest of the
// file. False when the file could not be written.
bool WriteProfileInt(const std::string& path, const std::string& section, const std::string& key,
                     int value);

}  // namespace platform
