#include "platform/File.h"

namespace platform {

FileError::FileError(FileErrorCause cause, int systemError, const std::string& what)
    : std::runtime_error(what), cause_(cause), systemError_(systemError) {}

}  // namespace platform
