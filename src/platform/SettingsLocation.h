#pragma once

#include <string>

namespace platform {

// Where the program keeps its settings file.
struct SettingsLocation {
    std::string path;
    // False where writing the file could not succeed; the program then only reads it.
    bool writable = true;
};

// The settings file of a program whose file beside the program would be `besideProgram` (the
// program's path with the extension ".ini"). That file where the program's folder can take it (a
// portable copy); on a system with per-user settings, a program installed in a folder the user
// cannot write keeps the user's own file instead.
SettingsLocation ChooseSettingsLocation(const std::string& besideProgram);

}  // namespace platform
