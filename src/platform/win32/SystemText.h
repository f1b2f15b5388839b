#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// The system's sentence for an error code (GetLastError), without its closing full stop; "error
// <code>" when the system has none.
std::string SystemText(DWORD code);

}  // namespace win32
