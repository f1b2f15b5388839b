#pragma once

#include <windows.h>

#include <optional>

#include "platform/File.h"

namespace win32 {

// What the system tells of an open file or folder: its attributes, its number of names, and its
// facts (the volume's serial number and the file's index as its identity, which every name of it
// shares, a short name too; the times as FILETIME counts). Nothing when the system tells it not.
struct HandleFacts {
    DWORD attributes = 0;
    DWORD links = 0;
    platform::FileFacts facts;
};
std::optional<HandleFacts> FactsOf(HANDLE handle);

// Whether the open `handle` is a folder and no reparse point (a junction or a folder link).
bool IsPlainFolder(HANDLE handle);

}  // namespace win32
