/*
 * Answers the program's own path from the kernel, empty on failure.
 */
#include "platform/AppPath.h"

#include "platform/posix/ExecutableFile.h"

namespace platform {

std::string ExecutablePath() {
    return posix::ExecutableFile();
}

}  // namespace platform
