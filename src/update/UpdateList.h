#pragma once

#include <string>

// Slots of the name list that a copy run fills: slot 0 holds the manifest's own name, slots 1 to
// 99 the names that the manifest lists.
constexpr int MAX_UPDATE_FILES = 100;

// Appends the manifest's file name, "verup.inf", to `path` and returns it.
std::string& AppendManifestName(std::string& path);
