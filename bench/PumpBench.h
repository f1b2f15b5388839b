#pragma once

// Times PumpWaitingMessages with an empty queue, per call, on the platform the program is linked
// with, against a bare g_main_context_iteration(NULL, FALSE), and prints both.
int RunPumpBench(const char* platform, int argc, char** argv);
