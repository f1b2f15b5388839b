#pragma once

// Replaces this process with the terminal program quintrel-cli beside this program, run with
// `argv` (`argc` words) and the same environment: it keeps the process, so the terminal, the exit
// status and the signals are its own. Returns only when it cannot be run, after saying why on
// standard error, with the status to exit with.
int RunTerminalProgram(int argc, char** argv);
