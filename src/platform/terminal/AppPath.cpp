// The terminal program runs the commands of the `quintrel` program beside it, which hands them
// over to it: the program's path, whose folder holds the copy program and the package and whose
// name names the settings file, is that program's.

#include "platform/AppPath.h"
#include "platform/posix/ExecutableFile.h"

namespace platform {

namespace {

constexpr const char* kServedProgramFile = "quintrel";

}  // namespace

std::string ExecutablePath() {
    const std::string own = posix::ExecutableFile();
    if (own.empty()) return {};
    const PathParts parts = SplitPath(own);
    return MakePath(parts.drive, parts.directory, kServedProgramFile, "");
}

}  // namespace platform
