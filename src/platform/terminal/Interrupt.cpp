#include <csignal>

#include "platform/terminal/Host.h"
#include "platform/terminal/Terminal.h"

namespace terminal {

namespace {
volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int signal) {
    interrupted = 1;
    std::signal(signal, OnInterrupt);  // where a handler is reset once it has run
}
}  // namespace

void InstallSignalHandlers() {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    InstallHostSignalHandlers(OnInterrupt);
}

bool Interrupted() {
    return interrupted != 0;
}

}  // namespace terminal
