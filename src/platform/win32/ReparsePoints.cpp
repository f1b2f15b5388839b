/*
 * Asks the system for the attributes of each folder along a path, from the top down, and stops at
 * the first reparse point.
 */
#include <windows.h>

#include "platform/win32/ReparsePoints.h"

#include "platform/Wide.h"

namespace win32 {

bool HasReparsePointFolder(const std::string& path) {
    // Index 3 lies past the root's separator: E:\a\b.bin tests E:\a only, as no separator follows
    // b.bin.
    for (auto at = path.find_first_of("\\/", 3); at != std::string::npos;
         at = path.find_first_of("\\/", at + 1)) {
        const DWORD attributes = GetFileAttributesW(platform::Widen(path.substr(0, at)).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace win32
