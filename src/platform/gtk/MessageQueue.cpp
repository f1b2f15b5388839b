// The GTK platform's message pump: GLib's default main context.

#include <gtk/gtk.h>

#include "platform/MessageQueue.h"

namespace platform {

bool DispatchOneWaitingMessage() {
    return g_main_context_iteration(nullptr, FALSE) != FALSE;
}

}  // namespace platform
