#pragma once

#include <string>

namespace platform {

// Where the program keeps its settings file.
struct SettingsLocation {
    // The file read at start and written at the end; empty when there is none the program may
    // use (the language then reads 0 and nothing is written).
    std::string path;
    // False where writing the file could not succeed, or must not; the program then only reads it.
    bool writable = true;
    // An administrator's preset beside the program, read in place of `path` while the user has no
    // file of their own; never written.
    std::string preset;

    // The file that holds the stored language now.
    const std::string& ReadPath() const { return preset.empty() ? path : preset; }
};

// The settings file of a program whose file beside the program would be `besideProgram` (the
// program's path with the extension ".ini"). That file where the program's folder can take it (a
// portable copy); on a system with per-user settings, a program installed in a folder the user
// cannot write keeps the user's own file instead, in a folder that is made, private to the user,
// only when `makeUserFolder` says so (the window does; the terminal commands make nothing).
SettingsLocation ChooseSettingsLocation(const std::string& besideProgram, bool makeUserFolder);

}  // namespace platform
