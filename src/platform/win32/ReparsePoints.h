#pragma once

#include <string>

namespace win32 {

// Whether a folder on the way to the file at `path` (a drive path such as E:\a\b.bin) is a
// reparse point (a junction or a folder link), which would lead the path elsewhere.
bool HasReparsePointFolder(const std::string& path);

}  // namespace win32
