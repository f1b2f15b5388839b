#pragma once

#include "lang/LanguageTable.h"

namespace app {

// The application object: start-up, the settings file, end.
class CQuintrelApp {
public:
    // Runs the whole program: reads the language, runs the main window modally, stores the
    // language. Always returns false (there is no message loop outside the modal windows).
    bool InitInstance();
};

// The language stored in the settings file, for the terminal commands: read only, with no folder
// or file made for it; English when none is stored or the stored id is outside 0..10.
lang::LanguageId StoredLanguage();

// The one application object of the program.
extern CQuintrelApp theApp;

}  // namespace app
