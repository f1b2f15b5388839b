#include "platform/File.h"

namespace platform {

FileError::FileError(FileErrorCause cause, const std::string& what)
    : std::runtime_error(what), cause_(cause) {}

// The same on every platform: Close does the platform's part.
File::~File() {
    try {
        Close();
    } catch (const FileError&) {
        // A file closed by its destructor reports nothing: its writer has given up on it.
    }
}

}  // namespace platform
