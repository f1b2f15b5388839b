#include <csignal>
#include <string>
#include <vector>

#include "platform/DriveMap.h"
#include "platform/copyhost/CopyHost.h"
#include "platform/copyhost/DriveGuard.h"
#include "platform/copyhost/Host.h"

namespace copyhost {

namespace {
DriveGuard guard;
}  // namespace

// Without SA_RESTART: a call blocked on a medium that hangs returns EINTR and the run stops.
void InstallHostSignalHandlers(SignalHandler interrupt) {
    struct sigaction action {};
    action.sa_handler = interrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // reports to a parent gone fail quietly; the run goes on
}

std::string DriveRootFor(const std::string& target, char letter) {
    platform::DriveMap::Instance().Map(letter, target);
    guard.Watch(letter);
    return std::string{letter, ':', '\\'};
}

void CheckTargetDrive() {
    guard.Check();
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

}  // namespace copyhost
