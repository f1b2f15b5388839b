#pragma once

#include <string_view>

// Whether a name listed in a manifest stays inside the folder it is joined to: no `..` component
// (nor
// `...` or `.. `, which Windows reads as `..`),
// no drive prefix or other `:`, no leading `\\` (a network path), no leading `/` (an absolute POSIX
// path). A single leading backslash stays inside and is allowed.
bool IsNameInsideFolder(std::string_view name);
