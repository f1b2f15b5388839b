#pragma once

// The application object: start-up, the settings file, end.
class CQuintrelApp {
public:
    // Runs the whole program: reads the language, runs the main window modally, stores the
    // language. Always returns false (there is no message loop outside the modal windows).
    bool InitInstance();
};

// The one application object of the program.
extern CQuintrelApp theApp;
