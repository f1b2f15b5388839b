#pragma once

#include <string>
#include <string_view>

namespace update {

// The key under which a stick's file system finds a listed name: two names with one key are one
// file on the stick. FAT and exFAT compare names without regard to case, and Windows reads `\` and
// `/` alike, skips empty and `.` components and drops the trailing dots and blanks of a component.
// Case is folded for ASCII and for the Latin letters that 8-bit manifest names can hold
// (Latin-1 and Windows-1252). `name` is UTF-8.
std::string StickNameKey(std::string_view name);

// Whether a listed name is the manifest's own on a stick (VERUP.INF, \verup.inf. ...): the manifest
// listing itself.
bool LandsOnManifest(std::string_view name);

}  // namespace update
