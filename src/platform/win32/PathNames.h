#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// Paths as the system reads and names them.

// The program path `path` as the system reads it: absolute, trailing dots and blanks dropped, a
// device name turned into the device's path (\\.\CON); empty when it cannot be read.
std::wstring FullPath(const std::string& path);

// Whether `path` is the folder `base` or lies below it, compared as the system compares names
// (letters in any case).
bool IsAtOrBelow(std::wstring path, std::wstring base);

// The path of an open file or folder as the system names it now, its volume named as `form` asks
// (VOLUME_NAME_DOS, VOLUME_NAME_NT, VOLUME_NAME_GUID); empty when the system gives no such name.
std::wstring FinalPath(HANDLE handle, DWORD form);

// Whether the open file or folder `opened` is on the volume of the open folder `folder` and is
// that folder or lies below it, as the system names both now.
bool LiesAtOrBelow(HANDLE opened, HANDLE folder);

}  // namespace win32
