#include <csignal>

#include "platform/DriveMap.h"
#include "platform/terminal/Host.h"
#include "platform/terminal/State.h"

namespace terminal {

void InstallHostSignalHandlers(SignalHandler) {
    std::signal(SIGPIPE, SIG_IGN);  // reports to a parent gone fail quietly; the run goes on
}

std::string DriveRootFor(const std::string& target, char letter) {
    platform::DriveMap::Instance().Map(letter, target);
    GetState().drive.Watch(letter);
    return std::string{letter, ':', '\\'};
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

}  // namespace terminal
