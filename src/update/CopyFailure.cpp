/*
 * Words the message box for a failed file; only the full-disk text shows a path, so only that one
 * goes through the backslash collapsing.
 */
#include "update/CopyFailure.h"

#include "platform/SystemValues.h"
#include "update/CopyUpdateFile.h"

namespace update {

CopyFailureMessage DescribeCopyFailure(int result, std::string_view listedName,
                                       std::string_view destPath) {
    if (result == COPY_ERR_DISK_FULL) {
        return {"Disk full while accessing " + CollapseDoubleBackslashes(destPath), MB_ICONERROR};
    }
    return {"Copying " + std::string(listedName) + " is failed.", MB_ICONWARNING};
}

std::string CollapseDoubleBackslashes(std::string_view path) {
    std::string result;
    result.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        result += path[i];
        // Skipping just the second of a pair turns three backslashes into two, not one.
        if (path[i] == '\\' && i + 1 < path.size() && path[i + 1] == '\\') ++i;
    }
    return result;
}

}  // namespace update
