#include <atomic>

#include "platform/copyhost/CopyHost.h"
#include "platform/copyhost/Host.h"

namespace copyhost {

namespace {
// Set by a signal handler, or on Windows by the console's thread.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int) {
    interrupted = true;
}
}  // namespace

void InstallSignalHandlers() {
    InstallHostSignalHandlers(OnInterrupt);
}

bool Interrupted() {
    return interrupted;
}

}  // namespace copyhost
