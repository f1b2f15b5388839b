/*
 * Runs the pump benchmark on the headless platform, without initialising GTK.
 */
#include "PumpBench.h"

int main(int argc, char** argv) {
    return RunPumpBench("headless", argc, argv);
}
