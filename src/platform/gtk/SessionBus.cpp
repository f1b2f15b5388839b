#include "platform/gtk/SessionBus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace gtk {

namespace {

// GLib's own ways to a session bus: the address in the environment, or the socket of the user's
// runtime folder.
bool SessionBusExists() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    struct stat info {};
    return ::stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

void UseNoSessionBusWhereThereIsNone() {
    // An address of no transport: connecting fails at once instead of starting a bus.
    if (!SessionBusExists()) ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace gtk
