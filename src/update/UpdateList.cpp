/*
 * Extends the caller's string in place with the converted manifest name.
 */
#include "update/UpdateList.h"

#include "platform/AnsiText.h"

std::string& AppendManifestName(std::string& path) {
    path += layer::AnsiToUtf8("verup.inf");
    return path;
}
