/*
 * Hands the message to std::runtime_error and keeps the cause beside it.
 */
#include "platform/File.h"

namespace platform {

FileError::FileError(FileErrorCause cause, const std::string& what)
    : std::runtime_error(what), cause_(cause) {}

}  // namespace platform
