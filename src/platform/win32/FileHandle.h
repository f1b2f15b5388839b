#pragma once

#include <windows.h>

#include "platform/File.h"

namespace platform {

// An open file on Windows, shared by File and by UncachedFile, which reads a written file back
// through it.
struct File::Handle {
    HANDLE file;
};

}  // namespace platform
